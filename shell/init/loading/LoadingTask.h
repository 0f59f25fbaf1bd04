#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Velmora::BlockGame {

// One step of GameLoading that runs before the next scene loads: Activate starts it, and the
// task reports its end with CompleteTask. Main thread.
class LoadingTask {
public:
    enum class CompleteStatus { Completed, Failed, Skipped };

    virtual ~LoadingTask() = default;

    bool IsActive() const { return isActive; }
    bool IsFinished() const { return isFinished; }
    CompleteStatus Status() const { return status; }
    // Raised once, with the task itself, when it completes.
    Engine::Event<LoadingTask&> OnTaskCompleted;

    // Starts the task once; a second call does nothing.
    void Activate();
    // Ends the task with a status; only the first completion counts.
    void CompleteTask(CompleteStatus completeStatus);

protected:
    virtual void OnTaskActivated() = 0;

private:
    bool isActive = false;
    bool isFinished = false;
    CompleteStatus status = CompleteStatus::Completed;
};

}  // namespace Velmora::BlockGame
