#include "foundation/time/TimeOut.h"

#include "engine/tasks/EndOfFrame.h"
#include "engine/tasks/Routine.h"
#include "foundation/time/TimeManager.h"

namespace Velmora::Core {

namespace {

double GameTime() {
    TimeManager* manager = TimeManager::Instance();
    TimeSource* master = manager != nullptr ? manager->MasterSource() : nullptr;
    return master != nullptr ? master->TotalTime() : 0.0;
}

}  // namespace

void TimeOut::StartTimeOut() {
    Engine::Component* host = component.Get();
    if (host == nullptr) throw TimeOutError();
    if (timeoutRoutine.IsRunning()) Engine::StopRoutine(timeoutRoutine);
    const double seconds = timeoutSeconds;
    std::weak_ptr<TimeOut*> owner = self;
    // Recorded before the body runs: a zero time-out fires inside this call and clears it.
    timeoutRoutine = Engine::RoutineHandle();
    auto handle = Engine::StartRoutine(*host, [seconds, owner](Engine::CancellationToken token) -> Engine::Task<void> {
        const double startedAt = GameTime();
        while (seconds > GameTime() - startedAt) co_await Engine::EndOfFrame(token);
        if (auto alive = owner.lock()) (*alive)->Fire();
    });
    // A zero time-out has already fired and ended; keep the handle of one still waiting.
    if (handle.IsRunning()) timeoutRoutine = handle;
}

void TimeOut::Fire() {
    timeoutRoutine = Engine::RoutineHandle();
    if (!listener) return;
    if (TimeOutListener* target = listener()) target->OnTimeOut(id);
}

void TimeOut::StopTimeOut() {
    if (timeoutRoutine.IsRunning()) Engine::StopRoutine(timeoutRoutine);
}

}  // namespace Velmora::Core
