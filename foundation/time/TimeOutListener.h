#pragma once

#include <string>

namespace Velmora::Core {

// Told once when a TimeOut it listens to runs out.
class TimeOutListener {
public:
    virtual ~TimeOutListener() = default;
    virtual void OnTimeOut(const std::string& timeoutId) = 0;
};

}  // namespace Velmora::Core
