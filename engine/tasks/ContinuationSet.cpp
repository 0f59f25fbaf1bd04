#include "engine/tasks/ContinuationSet.h"

#include <algorithm>

namespace Engine::Detail {

void TaskContinuation::Withdraw() {
    if (set != nullptr) set->Remove(*this);
}

ContinuationSet::~ContinuationSet() {
    while (TaskContinuation* continuation = TakeFirst()) continuation->set = nullptr;
}

void ContinuationSet::Add(TaskContinuation& continuation) {
    continuation.Withdraw();
    continuation.set = this;
    if (first == nullptr && rest.empty()) {
        first = &continuation;
    } else {
        rest.push_back(&continuation);
    }
}

void ContinuationSet::Remove(TaskContinuation& continuation) {
    if (continuation.set != this) return;
    continuation.set = nullptr;
    if (first == &continuation) {
        first = nullptr;
        return;
    }
    const auto found = std::find(rest.begin(), rest.end(), &continuation);
    if (found != rest.end()) rest.erase(found);
}

TaskContinuation* ContinuationSet::TakeFirst() {
    TaskContinuation* taken = first;
    if (taken != nullptr) {
        first = nullptr;
    } else if (!rest.empty()) {
        taken = rest.front();
        rest.erase(rest.begin());
    } else {
        return nullptr;
    }
    taken->set = nullptr;
    return taken;
}

void ContinuationSet::MoveAllTo(ContinuationSet& other) {
    while (TaskContinuation* continuation = TakeFirst()) other.Add(*continuation);
}

}  // namespace Engine::Detail
