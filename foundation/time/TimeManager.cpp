#include "foundation/time/TimeManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/time/Time.h"

namespace Velmora::Core {

void TimeManager::OnCreated() {
    // Registered first, so the master source's enable hook finds this manager instead of
    // making a second one.
    SingletonBehaviour::OnCreated();
    appIsPaused = false;
    appIsFocused = true;
    masterSource = &GetObject().AddComponent<TimeSource>();
}

void TimeManager::Start() {
    if (TimeSource* master = masterSource.Get()) {
        master->fixedDeltaTime = Engine::Time::FixedDeltaTime();
        master->maxDeltaTime = Engine::Time::MaximumDeltaTime();
    }
}

void TimeManager::Update() {
    // A source may enable or disable others while it is stepped; step the ones listed now.
    const std::vector<Engine::Ref<TimeSource>> stepped = sources;
    for (const Engine::Ref<TimeSource>& source : stepped) {
        if (TimeSource* live = source.Get()) live->UpdateTime();
    }
}

void TimeManager::AddSource(TimeSource& source) { sources.emplace_back(&source); }

void TimeManager::RemoveSource(TimeSource& source) {
    const auto found = std::find(sources.begin(), sources.end(), &source);
    if (found != sources.end()) sources.erase(found);
}

void TimeManager::SetMasterSource(TimeSource* source) {
    TimeSource* old = masterSource.Get();
    // Which signal a change of master raises is kept as it always was: the old master's state
    // is announced, not the new one's.
    if (old != nullptr && source != nullptr && old->IsPaused() != source->IsPaused()) {
        if (old->IsPaused()) {
            onGamePaused.Invoke();
        } else {
            onGameResumed.Invoke();
        }
    }
    masterSource = source;
    if (source != nullptr) {
        Engine::Time::SetFixedDeltaTime(source->fixedDeltaTime);
        Engine::Time::SetMaximumDeltaTime(source->maxDeltaTime);
    }
}

double TimeManager::Time() {
    TimeManager* manager = Instance();
    TimeSource* master = manager != nullptr ? manager->MasterSource() : nullptr;
    return master != nullptr ? master->TotalTime() : 0.0;
}

float TimeManager::DeltaTime() {
    TimeManager* manager = Instance();
    TimeSource* master = manager != nullptr ? manager->MasterSource() : nullptr;
    return master != nullptr ? master->DeltaTime() : 0.0f;
}

void TimeManager::PauseAll(bool pause) {
    TimeSource* master = masterSource.Get();
    if (master == nullptr) return;
    const std::vector<Engine::Ref<TimeSource>> listed = sources;
    if (pause) {
        master->Pause();
    } else {
        master->Resume();
    }
    for (const Engine::Ref<TimeSource>& source : listed) {
        if (TimeSource* live = source.Get()) pause ? live->Pause() : live->Resume();
    }
}

void TimeManager::OnApplicationPause(bool paused) {
    if (avoidApplicationPause) return;
    if (paused == appIsPaused) return;
    appIsPaused = paused;
    PauseAll(paused);
}

void TimeManager::OnApplicationFocus(bool hasFocus) {
    // A phone pauses through its pause callback; focus there only moves with overlays.
    if (avoidApplicationFocus || Engine::Application::RunInBackground() ||
        Engine::Application::Platform() == Engine::RuntimePlatform::Android)
        return;
    if (hasFocus == appIsFocused) return;
    appIsFocused = hasFocus;
    PauseAll(!hasFocus);
}

}  // namespace Velmora::Core
