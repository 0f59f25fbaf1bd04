#include "shell/init/loading/LoadingTask.h"

namespace Velmora::BlockGame {

void LoadingTask::Activate() {
    if (isActive || isFinished) return;
    isActive = true;
    OnTaskActivated();
}

void LoadingTask::CompleteTask(CompleteStatus completeStatus) {
    if (isFinished) return;
    isFinished = true;
    isActive = false;
    status = completeStatus;
    OnTaskCompleted.Raise(*this);
}

}  // namespace Velmora::BlockGame
