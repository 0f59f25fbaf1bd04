#pragma once

#include <exception>
#include <mutex>
#include <vector>

namespace Engine::Detail {

class TaskCore;

// One hand-over from another thread to the task scheduler.
struct InboxItem {
    enum class Kind : unsigned char {
        Publish,  // a task finished off the main thread: publish its outcome
        Resume,   // a coroutine switches to the main thread
        Report,   // a fault nobody observed, for the unobserved-error event
    };
    Kind kind;
    TaskCore* core;
    std::exception_ptr fault;
};

// The task scheduler's door for other threads. It outlives the scheduler: once the runtime has
// ended it is closed and refuses everything, so no thread can hand work to a runtime that is gone.
class MainThreadLink {
public:
    // False once closed; the caller then keeps what it tried to hand over.
    bool Post(InboxItem item);
    // Moves everything handed over so far into `into` (which is cleared first).
    void TakeAll(std::vector<InboxItem>& into);
    void Close();

private:
    std::mutex mutex;
    std::vector<InboxItem> items;
    bool open = true;
};

}  // namespace Engine::Detail
