#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

namespace {

// Two unrelated frequencies per axis give an irregular, repeatable jitter bounded by 1.
Vector3 ShakeOffset(float seconds) {
    constexpr float Turn = 2.0f * Mathf::Pi;
    const float x = 0.6f * std::sin(Turn * 11.0f * seconds) + 0.4f * std::sin(Turn * 23.0f * seconds + 1.1f);
    const float y = 0.6f * std::sin(Turn * 13.0f * seconds + 0.5f) + 0.4f * std::sin(Turn * 19.0f * seconds + 2.3f);
    return {x, y, 0.0f};
}

}  // namespace

void Tween::Init(const TweenSettings& settings) {
    if (TweenSystem* system = TweenSystem::Acquire()) system->Configure(settings);
}

std::shared_ptr<const AnimationCurve> Tween::CustomEasing(std::size_t index) {
    TweenSystem* system = TweenSystem::Acquire();
    return system != nullptr ? system->CustomEasing(index) : nullptr;
}

TweenCase Tween::Start(float duration, std::function<void(float, float)> step, std::function<void()> endState,
                       bool waitForNextFrame) {
    TweenSystem* system = TweenSystem::Acquire();
    if (system == nullptr) return {};
    return system->Add(duration, std::move(step), std::move(endState), waitForNextFrame);
}

TweenCase Tween::DelayedCall(float seconds, std::function<void()> call) { return Start(seconds, nullptr, std::move(call)); }

TweenCase Tween::DelayedCall(const Trackable& owner, float seconds, std::function<void()> call) {
    return DelayedCall(seconds, std::move(call)).SetOwner(owner);
}

TweenCase Tween::NextFrame(std::function<void()> call) { return Start(0.0f, nullptr, std::move(call), true); }

TweenCase Tween::NextFrame(const Trackable& owner, std::function<void()> call) {
    return NextFrame(std::move(call)).SetOwner(owner);
}

TweenCase Tween::Custom(float duration, std::function<void(float)> step, std::function<void()> endState) {
    return Start(duration, [step = std::move(step)](float progress, float) { step(progress); }, std::move(endState));
}

TweenCase Tween::Custom(const Trackable& owner, float duration, std::function<void(float)> step,
                        std::function<void()> endState) {
    return Custom(duration, std::move(step), std::move(endState)).SetOwner(owner);
}

TweenCase Tween::QuadraticBezier(Vector3 from, Vector3 control, Vector3 to, float duration,
                                 std::function<void(Vector3)> setter) {
    return Start(duration, [from, control, to, setter = std::move(setter)](float, float t) {
        const float u = 1.0f - t;
        setter(from * (u * u) + control * (2.0f * u * t) + to * (t * t));
    });
}

TweenCase Tween::QuadraticBezier(const Trackable& owner, Vector3 from, Vector3 control, Vector3 to, float duration,
                                 std::function<void(Vector3)> setter) {
    return QuadraticBezier(from, control, to, duration, std::move(setter)).SetOwner(owner);
}

TweenCase Tween::Shake(Vector3 rest, float magnitude, float duration, std::function<void(Vector3)> setter) {
    auto step = [rest, magnitude, duration, setter](float progress, float eased) {
        setter(rest + ShakeOffset(progress * duration) * (magnitude * (1.0f - eased)));
    };
    return Start(duration, std::move(step), [rest, setter] { setter(rest); });
}

TweenCase Tween::Shake(const Trackable& owner, Vector3 rest, float magnitude, float duration,
                       std::function<void(Vector3)> setter) {
    return Shake(rest, magnitude, duration, std::move(setter)).SetOwner(owner);
}

}  // namespace Engine
