#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/LifeToken.h"
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenCase.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

// The tween facility (main thread): values interpolated over time through setters, delayed and
// next-frame calls. Every factory has a form that takes an owner first; a tween with an owner is
// killed, without completing, once that engine object or component is destroyed. Tweens run on
// the per-frame update in scaled time unless their handle says otherwise. A tween counts the
// time of the frames after the one it is made in (a tween started by another's completion also
// gets the time that one did not use); a zero duration ends at its first step. Tweens belong to
// the current runtime and end with it.
class Tween {
public:
    Tween() = delete;

    // Makes room for the expected number of tweens and installs the custom ease table.
    static void Init(const TweenSettings& settings);
    // An entry of the custom ease table, none when there is no such entry.
    static std::shared_ptr<const AnimationCurve> CustomEasing(std::size_t index);

    // From `from` to `to` over `duration` seconds; setter(value) is called on every step.
    template <TweenValue T, class Setter>
    static TweenCase FromTo(T from, std::type_identity_t<T> to, float duration, Setter setter) {
        return Start(duration, [from, to, setter = std::move(setter)](float, float eased) mutable {
            setter(TweenLerp(from, to, eased));
        });
    }
    template <TweenValue T, class Setter>
    static TweenCase FromTo(const Trackable& owner, T from, std::type_identity_t<T> to, float duration, Setter setter) {
        return FromTo(from, to, duration, std::move(setter)).SetOwner(owner);
    }

    // From the current value, read through getter() once when the tween starts (after its delay).
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
        requires TweenValue<T>
    static TweenCase To(Getter getter, std::type_identity_t<T> to, float duration, Setter setter) {
        return Start(duration, [getter = std::move(getter), from = std::optional<T>{}, to,
                                setter = std::move(setter)](float, float eased) mutable {
            if (!from) from = getter();
            setter(TweenLerp(*from, to, eased));
        });
    }
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
        requires TweenValue<T>
    static TweenCase To(const Trackable& owner, Getter getter, std::type_identity_t<T> to, float duration, Setter setter) {
        return To(std::move(getter), to, duration, std::move(setter)).SetOwner(owner);
    }

    // Runs call once `seconds` have passed (at the first step when 0). Completing the handle
    // early runs it at once; killing it means it never runs.
    static TweenCase DelayedCall(float seconds, std::function<void()> call);
    static TweenCase DelayedCall(const Trackable& owner, float seconds, std::function<void()> call);
    // Runs call in the next frame's update.
    static TweenCase NextFrame(std::function<void()> call);
    static TweenCase NextFrame(const Trackable& owner, std::function<void()> call);

    // A tween that draws itself: step(progress) with the raw progress in [0, 1] on every step,
    // endState() once at the end (step(1) when none is given).
    static TweenCase Custom(float duration, std::function<void(float progress)> step, std::function<void()> endState = {});
    static TweenCase Custom(const Trackable& owner, float duration, std::function<void(float progress)> step,
                            std::function<void()> endState = {});

    // Moves along the quadratic Bezier curve from `from` through the pull of `control` to `to`.
    static TweenCase QuadraticBezier(Vector3 from, Vector3 control, Vector3 to, float duration,
                                     std::function<void(Vector3)> setter);
    static TweenCase QuadraticBezier(const Trackable& owner, Vector3 from, Vector3 control, Vector3 to, float duration,
                                     std::function<void(Vector3)> setter);

    // Shakes around `rest` in x and y by up to `magnitude`, fading out (by the ease) over the
    // duration and ending exactly at `rest`. The pattern is fixed, so runs are repeatable.
    static TweenCase Shake(Vector3 rest, float magnitude, float duration, std::function<void(Vector3)> setter);
    static TweenCase Shake(const Trackable& owner, Vector3 rest, float magnitude, float duration,
                           std::function<void(Vector3)> setter);

private:
    static TweenCase Start(float duration, std::function<void(float progress, float eased)> step,
                           std::function<void()> endState = {}, bool waitForNextFrame = false);
};

}  // namespace Engine
