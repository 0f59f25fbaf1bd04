#pragma once

#include <stdexcept>
#include <string>

namespace Velmora::Services {

// A required argument was null: what() is the message followed by " (Parameter '<name>')".
class ArgumentNullError : public std::invalid_argument {
public:
    ArgumentNullError(std::string paramName_, const std::string& message)
        : std::invalid_argument(message + " (Parameter '" + paramName_ + "')"), paramName(std::move(paramName_)) {}

    const std::string& ParamName() const { return paramName; }

private:
    std::string paramName;
};

}  // namespace Velmora::Services
