#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Thrown when text handed to a JSON reader is not JSON at all.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
