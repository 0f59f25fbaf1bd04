#pragma once

namespace Velmora::Core {

// A listener of UpdateLoopEvents, called once per frame on the main thread.
class IOnUpdate {
public:
    virtual ~IOnUpdate() = default;
    virtual void OnUpdate() = 0;
};

}  // namespace Velmora::Core
