#pragma once

#include <stdexcept>

namespace Velmora::Core {

// A TimeOut was started before SetComponent gave it a host for its routine.
class TimeOutError : public std::logic_error {
public:
    TimeOutError() : std::logic_error("TimeOut.StartTimeOut: no host component was set") {}
};

}  // namespace Velmora::Core
