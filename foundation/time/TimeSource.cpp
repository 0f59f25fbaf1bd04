/*
 * Runs a clock that can pause, slow down and run out. UpdateTime turns the real time passed into a
 * capped, scaled step and only then moves the slow-motion queue on, so a new multiplier counts
 * from the next step. Pauses collect in totalPauseTime, which UpdateTime subtracts from the real
 * clock; slow-motion effects are timed on the resulting realTime, so they neither stretch
 * themselves nor run during a pause. LateUpdate reports the remaining time and pauses a source
 * that has run out.
 */
#include "foundation/time/TimeSource.h"

#include <algorithm>
#include <limits>

#include "engine/time/Time.h"
#include "foundation/time/TimeManager.h"

namespace Velmora::Core {

double TimeSource::Now() { return Engine::Time::RealtimeSinceStartupAsDouble(); }

bool TimeSource::IsMaster() const {
    const TimeManager* timeManager = manager.Get();
    return timeManager != nullptr && timeManager->MasterSource() == this;
}

void TimeSource::OnEnable() {
    if (!manager) manager = TimeManager::Instance();
    if (TimeManager* timeManager = manager.Get()) timeManager->AddSource(*this);
}

void TimeSource::OnDisable() {
    if (TimeManager* timeManager = manager.Get()) timeManager->RemoveSource(*this);
}

void TimeSource::UpdateTime() {
    if (isPaused) return;
    const double now = Now() - totalPauseTime;
    double step = now - realTime;
    // Takes the whole gap although the step is capped below, so a hitch is dropped and not caught
    // up later. With the default cap of 1/12 s, a 0.5 s frame at multiplier 0.5 adds about 0.042
    // s.
    realTime = now;
    step = std::min(step, static_cast<double>(maxDeltaTime)) * timeMultiplier;
    totalTime += step;
    deltaTime = static_cast<float>(step);
    if (timeMultiplier > std::numeric_limits<float>::denorm_min()) AdvanceSloMo();
}

void TimeSource::AdvanceSloMo() {
    if (sloMoEffects.empty()) return;
    const SloMoEffect& effect = sloMoEffects.front();
    const double elapsed = std::max(0.0, realTime - effect.startTime);
    // A late frame evaluates the curve at its end, not past it. Going from 1 to 0.2 over 2 s with
    // a linear ease, 0.5 s in gives 1 - 0.8 * 0.25 = 0.8.
    const float t = static_cast<float>(std::min(elapsed, static_cast<double>(effect.duration)));
    const float multiplier = effect.easeFunc ? effect.easeFunc(t, effect.begin, effect.delta, effect.duration)
                                             : effect.begin + effect.delta;
    SetTimeMultiplier(multiplier);
    if (elapsed < effect.duration) return;
    sloMoEffects.pop_front();
    // A curve may stop short of its end value, as EaseInExpo does, so the last effect sets the
    // exact one.
    if (sloMoEffects.empty()) SetTimeMultiplier(sloMoEndTimeMult);
}

void TimeSource::SetTimeMultiplier(float multiplier) {
    timeMultiplier = std::max(0.0f, multiplier);
    if (IsMaster()) {
        Engine::Time::SetTimeScale(timeMultiplier);
        Engine::Time::SetFixedDeltaTime(fixedDeltaTime * timeMultiplier);
    }
}

void TimeSource::Enqueue(double startTime, float start, float end, float duration, Easing::EaseFunction ease) {
    sloMoEffects.push_back(SloMoEffect{startTime, duration, start, end - start, std::move(ease)});
    sloMoEndTime = startTime + duration;
    sloMoEndTimeMult = end;
}

void TimeSource::PlaySloMo(float start, float end, float duration, Easing::EaseFunction ease) {
    sloMoBeginTime = realTime;
    sloMoBeginTimeMult = timeMultiplier;
    sloMoEffects.clear();
    Enqueue(realTime, start, end, duration, std::move(ease));
}

void TimeSource::PlaySloMo(float end, float duration, Easing::EaseFunction ease) {
    PlaySloMo(timeMultiplier, end, duration, std::move(ease));
}

void TimeSource::PlaySloMo(float end, float duration) { PlaySloMo(end, duration, &Easing::EaseNone); }

void TimeSource::QueueSloMo(float start, float end, float duration, Easing::EaseFunction ease) {
    // Effects join end to end whatever the frame timing: after a 2 s effect begun at 10, the next
    // starts at 12.
    double startTime = sloMoEndTime;
    if (sloMoEffects.empty()) {
        startTime = realTime;
        sloMoBeginTime = realTime;
        sloMoBeginTimeMult = timeMultiplier;
    }
    Enqueue(startTime, start, end, duration, std::move(ease));
}

void TimeSource::QueueSloMo(float end, float duration, Easing::EaseFunction ease) {
    QueueSloMo(sloMoEffects.empty() ? timeMultiplier : sloMoEndTimeMult, end, duration, std::move(ease));
}

void TimeSource::QueueSloMo(float end, float duration) { QueueSloMo(end, duration, &Easing::EaseNone); }

void TimeSource::StopSloMo() {
    sloMoEffects.clear();
    if (realTime < sloMoEndTime) SetTimeMultiplier(sloMoBeginTimeMult);
}

void TimeSource::Pause() {
    if (isPaused || lockPause) return;
    // Keeps a handler that resumes the source from pausing it again while the signals are still
    // going out.
    lockPause = true;
    isPaused = true;
    lastPauseTime = Now();
    if (IsMaster()) {
        // Written directly, not through SetTimeMultiplier, so timeMultiplier survives for Resume
        // to restore.
        Engine::Time::SetTimeScale(0.0f);
        if (TimeManager* timeManager = manager.Get()) timeManager->onGamePaused.Invoke();
    }
    onPause.Invoke();
    lockPause = false;
}

void TimeSource::Resume() {
    if (!isPaused) return;
    isPaused = false;
    // Paused at 10 and resumed at 14, this adds 4, and UpdateTime carries on from 10 without a
    // jump.
    totalPauseTime += Now() - lastPauseTime;
    if (IsMaster()) {
        Engine::Time::SetTimeScale(timeMultiplier);
        if (TimeManager* timeManager = manager.Get()) timeManager->onGameResumed.Invoke();
    }
    onResume.Invoke();
}

void TimeSource::ResetTime() {
    const double now = Now();
    lastPauseTime = now;
    totalPauseTime = 0.0;
    realTime = now;
    totalTime = 0.0;
    deltaTime = 0.0f;
    // The field only: a reset does not touch the engine's time scale.
    timeMultiplier = 1.0f;
}

void TimeSource::Stop() {
    ResetTime();
    SetEnabled(false);
}

void TimeSource::LateUpdate() {
    if (isPaused) return;
    if (OnTimeUpdate) OnTimeUpdate(static_cast<float>(RemainingTime()));
    if (RemainingTime() < 0.0 && OnTimesUp) {
        OnTimesUp();
        // Without this the next LateUpdate would call OnTimesUp again. A source with no OnTimesUp
        // keeps counting past its duration.
        Pause();
    }
}

}  // namespace Velmora::Core
