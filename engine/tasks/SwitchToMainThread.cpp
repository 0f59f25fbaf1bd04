#include "engine/tasks/SwitchToMainThread.h"

#include "engine/tasks/CoroutineCore.h"
#include "engine/tasks/TaskInbox.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine::Detail {

bool MainThreadSwitch::IsReady() const { return TaskScheduler::IsMainThread(); }

bool MainThreadSwitch::Suspend(CoroutineCore& waiter) {
    const auto link = TaskScheduler::CurrentLink();
    // Once posted, the main thread may resume the coroutine at any moment: touch nothing after.
    if (link && link->Post({InboxItem::Kind::Resume, &waiter, nullptr})) return true;
    refused = true;
    return false;
}

void MainThreadSwitch::Resume() const {
    if (refused) throw TaskCancelledException();
}

}  // namespace Engine::Detail
