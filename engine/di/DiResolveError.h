#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A type the container cannot produce: unbound, part of a dependency cycle, bound to a scene
// object that is gone, or not of the type asked for. The message names the types involved.
class DiResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
