#pragma once

#include <stdexcept>

namespace Engine::Nrbf {

// Thrown by the MS-NRBF reader and writer, and by the mappings built on them, for a stream
// that is malformed or does not hold the expected graph, and for a graph that cannot be written.
// The message says what is wrong and, for a stream, at which byte.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine::Nrbf
