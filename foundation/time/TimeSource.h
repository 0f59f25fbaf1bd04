#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/reflection/Signal.h"
#include "foundation/time/SloMoEffect.h"

namespace Velmora::Core {

class TimeManager;

// One game clock: real time since its reset, minus the time it spent paused, capped per frame
// and scaled by a multiplier that queued slow-motion curves may drive. It counts while enabled
// (TimeManager steps it every frame); the master source alone writes the engine's time scale and
// fixed step. Times are kept in doubles so a long session does not lose precision. Main thread.
class TimeSource : public Engine::Component {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Core.TimeSource";

    float maxDeltaTime = 1.0f / 12.0f;
    float fixedDeltaTime = 0.02f;
    Signal onPause = Signal::CreateVoid();
    Signal onResume = Signal::CreateVoid();
    std::function<void()> OnTimesUp;
    std::function<void(float remainingTime)> OnTimeUpdate;

    void Initialize(float duration) { Duration = duration; }
    void StartClock() { SetEnabled(true); }
    void Stop();
    void ResetTime();
    void Pause();
    void Resume();
    void UpdateTime();

    void PlaySloMo(float start, float end, float duration, Easing::EaseFunction ease);
    void PlaySloMo(float end, float duration, Easing::EaseFunction ease);
    void PlaySloMo(float end, float duration);
    void QueueSloMo(float start, float end, float duration, Easing::EaseFunction ease);
    void QueueSloMo(float end, float duration, Easing::EaseFunction ease);
    void QueueSloMo(float end, float duration);
    void StopSloMo();

    double TotalTime() const { return totalTime; }
    float DeltaTime() const { return isPaused ? 0.0f : deltaTime; }
    float TimeMultiplier() const { return isPaused ? 0.0f : timeMultiplier; }
    // Negative values are stored as 0.
    void SetTimeMultiplier(float multiplier);
    bool IsPaused() const { return isPaused; }
    bool IsPlayingSloMo() const { return !sloMoEffects.empty(); }
    // The paused span is taken off as well as the counted time: a source paused for its whole
    // duration still runs out, which is how its duration has always been measured.
    double RemainingTime() const { return Duration - totalTime - totalPauseTime; }
    bool IsMaster() const;

    float Duration = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartClock(); }
    void LateUpdate() override;

private:
    void AdvanceSloMo();
    void Enqueue(double startTime, float start, float end, float duration, Easing::EaseFunction ease);
    static double Now();

    // The manager this source registered with when first enabled; never made from a disable.
    Engine::Ref<TimeManager> manager;

    double lastPauseTime = 0.0;
    double totalPauseTime = 0.0;
    double realTime = 0.0;
    double totalTime = 0.0;
    float deltaTime = 0.0f;
    float timeMultiplier = 1.0f;
    bool lockPause = false;
    bool isPaused = false;
    std::deque<SloMoEffect> sloMoEffects;
    double sloMoBeginTime = 0.0;
    float sloMoBeginTimeMult = 1.0f;
    double sloMoEndTime = 0.0;
    float sloMoEndTimeMult = 1.0f;
};

}  // namespace Velmora::Core
