#pragma once

namespace Engine {

namespace Detail {

class CoroutineCore;

// Moves the awaiting task onto the main thread; goes on at once when it is already there.
class MainThreadSwitch {
public:
    bool IsReady() const;
    bool Suspend(CoroutineCore& waiter);
    void Resume() const;

private:
    bool refused = false;
};

}  // namespace Detail

// co_await SwitchToMainThread(): in a task that runs on another thread (one started on a pool
// thread), the rest of the body runs on the main thread, resumed in the next continuation phase.
// Without a running engine there is no main thread to go to and the wait throws
// TaskCancelledException.
inline Detail::MainThreadSwitch SwitchToMainThread() { return {}; }

}  // namespace Engine
