#pragma once

#include <stdexcept>
#include <string>

namespace Velmora::Core {

// A task did not end within its time limit. The message is "The operation has timed out. "
// followed by the caller's text.
class TimeoutException : public std::runtime_error {
public:
    explicit TimeoutException(const std::string& errorMsg) : std::runtime_error("The operation has timed out. " + errorMsg) {}
};

}  // namespace Velmora::Core
