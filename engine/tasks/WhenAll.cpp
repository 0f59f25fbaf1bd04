#include "engine/tasks/WhenAll.h"

#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskCombinator.h"

namespace Engine::Detail {

namespace {

class WhenAllState final : public TaskCombinator {
public:
    explicit WhenAllState(std::size_t count_) : TaskCombinator(count_), remaining(count_) {}
    using TaskCombinator::Listen;

    ValueSlot<void> value;

private:
    bool InputEnded(std::size_t index, TaskCore* source) override {
        const TaskStatus ended = source != nullptr ? source->Status() : TaskStatus::Cancelled;
        if (ended == TaskStatus::Faulted) {
            std::exception_ptr failure = source->ObserveFault();
            if (!firstFault || index < firstFaultIndex) {
                firstFault = std::move(failure);
                firstFaultIndex = index;
            }
        } else if (ended == TaskStatus::Cancelled) {
            anyCancelled = true;
        }
        if (--remaining > 0) return true;
        if (Claim()) {
            if (firstFault) {
                Complete(TaskStatus::Faulted, firstFault);
            } else if (anyCancelled) {
                Complete(TaskStatus::Cancelled, std::make_exception_ptr(TaskCancelledException()));
            } else {
                Complete(TaskStatus::Succeeded, nullptr);
            }
        }
        return false;
    }

    std::size_t remaining;
    std::exception_ptr firstFault;
    std::size_t firstFaultIndex = 0;
    bool anyCancelled = false;
};

}  // namespace

Task<void> WhenAllOf(std::span<TaskCore* const> inputs) {
    if (inputs.empty()) return Task<void>::Completed();
    auto* state = new WhenAllState(inputs.size());
    Task<void> result = TaskAccess::Make<void>(*state, state->value);
    state->Listen(inputs);
    return result;
}

}  // namespace Engine::Detail
