#pragma once

#include <vector>

#include "engine/tasks/TaskContinuation.h"

namespace Engine::Detail {

// The continuations waiting on one task (or on the scheduler), oldest first. The first one needs
// no allocation, so a task awaited by one other task allocates nothing for it. Main thread.
class ContinuationSet {
public:
    ContinuationSet() = default;
    ContinuationSet(const ContinuationSet&) = delete;
    ContinuationSet& operator=(const ContinuationSet&) = delete;
    ~ContinuationSet();

    bool Empty() const { return first == nullptr && rest.empty(); }
    void Add(TaskContinuation& continuation);
    void Remove(TaskContinuation& continuation);
    // Removes and returns the oldest continuation, or null.
    TaskContinuation* TakeFirst();
    void MoveAllTo(ContinuationSet& other);

private:
    // Invariant: when first is set it is older than everything in rest.
    TaskContinuation* first = nullptr;
    std::vector<TaskContinuation*> rest;
};

}  // namespace Engine::Detail
