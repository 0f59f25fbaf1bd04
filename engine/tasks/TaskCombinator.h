#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/tasks/SharedTaskCore.h"
#include "engine/tasks/TaskContinuation.h"

namespace Engine::Detail {

// What WhenAny and WhenAll share: a task state that listens to a set of input tasks, hearing at
// once about those already ended and later, in the continuation pass, about the others. It lets
// go of the inputs as soon as it needs no more news, and when it is destroyed.
class TaskCombinator : public SharedTaskCore {
protected:
    explicit TaskCombinator(std::size_t count);
    ~TaskCombinator() override = default;

    // Main thread. Throws std::invalid_argument for an empty handle among the inputs.
    void Listen(std::span<TaskCore* const> inputs);
    // An input ended (source is null when it was destroyed first). Returns whether the
    // combinator still wants to hear about the others.
    virtual bool InputEnded(std::size_t index, TaskCore* source) = 0;

private:
    struct InputListener final : TaskContinuation {
        TaskCombinator* owner = nullptr;
        std::size_t index = 0;
        void OnTaskEnded(TaskCore* source) override;
        void Retire() override {}
    };

    void StopListening();

    std::size_t count;
    std::unique_ptr<InputListener[]> listeners;
};

}  // namespace Engine::Detail
