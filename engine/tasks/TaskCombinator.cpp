#include "engine/tasks/TaskCombinator.h"

#include <stdexcept>

namespace Engine::Detail {

TaskCombinator::TaskCombinator(std::size_t count_) : count(count_), listeners(std::make_unique<InputListener[]>(count_)) {
    for (std::size_t i = 0; i < count; ++i) {
        listeners[i].owner = this;
        listeners[i].index = i;
    }
}

void TaskCombinator::Listen(std::span<TaskCore* const> inputs) {
    for (TaskCore* input : inputs) {
        if (input == nullptr) throw std::invalid_argument("WhenAny/WhenAll: one of the tasks is empty");
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        TaskCore* input = inputs[i];
        if (!input->IsCompleted()) {
            input->AddAwaiter(listeners[i]);
        } else if (!InputEnded(i, input)) {
            StopListening();
            return;
        }
    }
}

void TaskCombinator::StopListening() {
    for (std::size_t i = 0; i < count; ++i) listeners[i].Withdraw();
}

void TaskCombinator::InputListener::OnTaskEnded(TaskCore* source) {
    if (!owner->InputEnded(index, source)) owner->StopListening();
}

}  // namespace Engine::Detail
