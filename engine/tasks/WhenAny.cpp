#include "engine/tasks/WhenAny.h"

#include <stdexcept>

#include "engine/tasks/TaskCombinator.h"

namespace Engine::Detail {

namespace {

class WhenAnyState final : public TaskCombinator {
public:
    explicit WhenAnyState(std::size_t count_) : TaskCombinator(count_) {}
    using TaskCombinator::Listen;

    ValueSlot<std::size_t> value;

private:
    bool InputEnded(std::size_t index, TaskCore*) override {
        if (Claim()) {
            value.Emplace(index);
            Complete(TaskStatus::Succeeded, nullptr);
        }
        return false;
    }
};

}  // namespace

Task<std::size_t> WhenAnyOf(std::span<TaskCore* const> inputs) {
    if (inputs.empty()) throw std::invalid_argument("WhenAny: no tasks given");
    auto* state = new WhenAnyState(inputs.size());
    Task<std::size_t> result = TaskAccess::Make<std::size_t>(*state, state->value);
    state->Listen(inputs);
    return result;
}

}  // namespace Engine::Detail
