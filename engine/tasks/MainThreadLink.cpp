#include "engine/tasks/MainThreadLink.h"

namespace Engine::Detail {

bool MainThreadLink::Post(InboxItem item) {
    std::lock_guard lock(mutex);
    if (!open) return false;
    items.push_back(std::move(item));
    return true;
}

void MainThreadLink::TakeAll(std::vector<InboxItem>& into) {
    into.clear();
    std::lock_guard lock(mutex);
    into.swap(items);
}

void MainThreadLink::Close() {
    std::lock_guard lock(mutex);
    open = false;
}

}  // namespace Engine::Detail
