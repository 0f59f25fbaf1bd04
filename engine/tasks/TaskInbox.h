#pragma once

#include <exception>

#include "engine/threads/MainThreadLink.h"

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

// The task scheduler's door for other threads; it is closed when the scheduler ends.
using TaskInbox = MainThreadLink<InboxItem>;

}  // namespace Engine::Detail
