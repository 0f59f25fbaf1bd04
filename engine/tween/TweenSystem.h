#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCase.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenSettings.h"
#include "engine/events/CallbackHandle.h"

namespace Engine {

class Runtime;

// The tween facility's state, one per runtime (made on first use, gone with the runtime). It
// steps its tweens from three frame hooks. Tweens are kept in one flat list in creation order;
// finished ones are dropped after each pass, so a step allocates nothing.
//
// Time: a tween counts the frame time of the frames after the one in which it was made (or
// restarted). A tween made by another tween's completion starts with the time that one did not
// use, so chained tweens line up within a frame.
class TweenSystem {
public:
    // What a tween does at progress p in [0, 1] (raw) with its eased value.
    using Step = std::function<void(float progress, float eased)>;

    explicit TweenSystem(Runtime& runtime);
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;
    ~TweenSystem();

    // The current runtime's system, made on first use; none while it is being torn down.
    static TweenSystem* Acquire();

    void Configure(const TweenSettings& settings);
    std::shared_ptr<const AnimationCurve> CustomEasing(std::size_t index) const;

    // A new tween on the normal runner. `endState` sets the final state; without it the end is
    // step(1, ease(1)). A tween that waits for the next frame is not stepped in the frame it is made.
    TweenCase Add(float duration, Step step, std::function<void()> endState, bool waitForNextFrame);

    // Operations behind TweenCase.
    void SetEasing(const TweenCase& handle, Ease::Type type);
    void SetCurveEasing(const TweenCase& handle, std::shared_ptr<const AnimationCurve> curve);
    void SetDelay(const TweenCase& handle, float seconds);
    void SetUnscaledTime(const TweenCase& handle, bool unscaled);
    void SetRunner(const TweenCase& handle, TweenRunner runner);
    void SetOwner(const TweenCase& handle, const Trackable& owner);
    void SetOnComplete(const TweenCase& handle, std::function<void()> callback);
    void Kill(const TweenCase& handle);
    void Complete(const TweenCase& handle);
    void SetPaused(const TweenCase& handle, bool paused);
    void Restart(const TweenCase& handle);
    bool IsActive(const TweenCase& handle) const;
    bool IsPaused(const TweenCase& handle) const;

    // The system a handle belongs to, when that is the current runtime's.
    static TweenSystem* Owning(const TweenCase& handle);

private:
    struct Slot {
        uint32_t generation = 0;
        bool running = false;
        bool paused = false;
        bool unscaled = false;
        bool waitForNextFrame = false;
        TweenRunner runner = TweenRunner::Update;
        Ease::Type ease = Ease::Type::Linear;
        float delay = 0.0f;
        float duration = 0.0f;
        double elapsed = 0.0;
        // Time granted in the frame the tween was made: what its predecessor left over.
        double carry = 0.0;
        int64_t startFrame = 0;
        std::shared_ptr<const AnimationCurve> curve;
        std::shared_ptr<LifeToken> owner;
        Step step;
        std::function<void()> endState;
        std::function<void()> onComplete;
    };
    struct Entry {
        uint32_t index;
        uint32_t generation;
    };
    // Released slots keep their callbacks here until the pass is over: destroying a capture may
    // run code that makes tweens.
    struct Callbacks {
        Step step;
        std::function<void()> endState;
        std::function<void()> onComplete;
    };

    Slot* Resolve(const TweenCase& handle);
    const Slot* Resolve(const TweenCase& handle) const;
    bool OwnerGone(const Slot& slot) const { return slot.owner && !slot.owner->alive; }
    float Evaluate(const Slot& slot, float progress) const;

    void RunPass(TweenRunner runner);
    void Advance(Slot& slot, double delta);
    void Finish(Slot& slot, double leftover);
    // Runs one of a tween's callbacks; a throw is logged and kills the tween.
    template <class Call>
    bool Invoke(Slot& slot, Call&& call);
    void Compact();

    Runtime& runtime;
    uint64_t serial;
    std::deque<Slot> slots;  // stable addresses: callbacks may add tweens while one runs
    std::vector<uint32_t> freeSlots;
    std::vector<Entry> order;
    std::vector<Callbacks> released;
    bool needsCompaction = false;
    double completionCarry = 0.0;
    std::vector<std::shared_ptr<const AnimationCurve>> customEasings;
    CallbackHandle hooks[3];
};

}  // namespace Engine
