#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// Frame times are floats summed over many frames; a tween whose time is this close to its end
// has reached it, so "1 s at 60 frames per second" ends on the 60th frame and not the 61st.
constexpr double EndTolerance = 1e-5;

uint64_t nextSerial = 1;
// While a system is torn down, destroying a callback's captures may try to make new tweens.
bool tearingDown = false;

double Sanitized(float seconds) { return seconds > 0.0f ? seconds : 0.0; }

}  // namespace

template <class Call>
bool TweenSystem::Invoke(Slot& slot, Call&& call) {
    if (Guarded(call, [](std::string_view what) { Log::Error("[Tween] A tween callback threw: {}", what); })) return true;
    slot.running = false;
    needsCompaction = true;
    return false;
}

TweenSystem::TweenSystem(Runtime& runtime_) : runtime(runtime_), serial(nextSerial++) {
    hooks[0] = runtime.AddFrameHook(FramePhase::FixedUpdate, 0, [this] { RunPass(TweenRunner::FixedUpdate); });
    hooks[1] = runtime.AddFrameHook(FramePhase::Update, 0, [this] { RunPass(TweenRunner::Update); });
    hooks[2] = runtime.AddFrameHook(FramePhase::LateUpdate, 0, [this] { RunPass(TweenRunner::LateUpdate); });
}

TweenSystem::~TweenSystem() {
    tearingDown = true;
    order.clear();
    released.clear();
    slots.clear();
    tearingDown = false;
}

TweenSystem* TweenSystem::Acquire() {
    if (tearingDown) return nullptr;
    return &Runtime::Current().GetService<TweenSystem>();
}

TweenSystem* TweenSystem::Owning(const TweenCase& handle) {
    if (handle.system == 0 || tearingDown || !Runtime::HasCurrent()) return nullptr;
    TweenSystem* system = Runtime::Current().FindService<TweenSystem>();
    return system != nullptr && system->serial == handle.system ? system : nullptr;
}

void TweenSystem::Configure(const TweenSettings& settings) {
    order.reserve(settings.updateCapacity + settings.fixedUpdateCapacity + settings.lateUpdateCapacity);
    customEasings.clear();
    for (const AnimationCurve& curve : settings.customEasings) customEasings.push_back(std::make_shared<const AnimationCurve>(curve));
}

std::shared_ptr<const AnimationCurve> TweenSystem::CustomEasing(std::size_t index) const {
    return index < customEasings.size() ? customEasings[index] : nullptr;
}

TweenCase TweenSystem::Add(float duration, Step step, std::function<void()> endState, bool waitForNextFrame) {
    uint32_t index = 0;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    const uint32_t generation = slot.generation;
    slot = Slot{};
    slot.generation = generation;
    slot.running = true;
    slot.waitForNextFrame = waitForNextFrame;
    slot.duration = static_cast<float>(Sanitized(duration));
    slot.startFrame = Time::FrameCount();
    slot.carry = completionCarry;
    slot.step = std::move(step);
    slot.endState = std::move(endState);
    order.push_back({index, generation});

    TweenCase handle;
    handle.system = serial;
    handle.index = index;
    handle.generation = generation;
    return handle;
}

TweenSystem::Slot* TweenSystem::Resolve(const TweenCase& handle) {
    if (handle.system != serial || handle.index >= slots.size()) return nullptr;
    Slot& slot = slots[handle.index];
    return slot.generation == handle.generation && slot.running ? &slot : nullptr;
}

const TweenSystem::Slot* TweenSystem::Resolve(const TweenCase& handle) const {
    return const_cast<TweenSystem*>(this)->Resolve(handle);
}

void TweenSystem::SetEasing(const TweenCase& handle, Ease::Type type) {
    if (Slot* slot = Resolve(handle)) {
        slot->ease = type;
        slot->curve.reset();
    }
}

void TweenSystem::SetCurveEasing(const TweenCase& handle, std::shared_ptr<const AnimationCurve> curve) {
    if (Slot* slot = Resolve(handle)) slot->curve = std::move(curve);
}

void TweenSystem::SetDelay(const TweenCase& handle, float seconds) {
    if (Slot* slot = Resolve(handle)) slot->delay = static_cast<float>(Sanitized(seconds));
}

void TweenSystem::SetUnscaledTime(const TweenCase& handle, bool unscaled) {
    if (Slot* slot = Resolve(handle)) slot->unscaled = unscaled;
}

void TweenSystem::SetRunner(const TweenCase& handle, TweenRunner runner) {
    if (Slot* slot = Resolve(handle)) slot->runner = runner;
}

void TweenSystem::SetOwner(const TweenCase& handle, const Trackable& owner) {
    if (Slot* slot = Resolve(handle)) slot->owner = owner.Life();
}

void TweenSystem::SetOnComplete(const TweenCase& handle, std::function<void()> callback) {
    if (Slot* slot = Resolve(handle)) slot->onComplete = std::move(callback);
}

void TweenSystem::Kill(const TweenCase& handle) {
    if (Slot* slot = Resolve(handle)) {
        slot->running = false;
        needsCompaction = true;
    }
}

void TweenSystem::Complete(const TweenCase& handle) {
    Slot* slot = Resolve(handle);
    if (slot == nullptr) return;
    if (OwnerGone(*slot)) {
        slot->running = false;
        needsCompaction = true;
        return;
    }
    Finish(*slot, 0.0);
}

void TweenSystem::SetPaused(const TweenCase& handle, bool paused) {
    if (Slot* slot = Resolve(handle)) slot->paused = paused;
}

void TweenSystem::Restart(const TweenCase& handle) {
    if (Slot* slot = Resolve(handle)) {
        slot->elapsed = 0.0;
        slot->carry = 0.0;
        slot->startFrame = Time::FrameCount();
    }
}

bool TweenSystem::IsActive(const TweenCase& handle) const {
    const Slot* slot = Resolve(handle);
    return slot != nullptr && !OwnerGone(*slot);
}

bool TweenSystem::IsPaused(const TweenCase& handle) const {
    const Slot* slot = Resolve(handle);
    return slot != nullptr && slot->paused;
}

float TweenSystem::Evaluate(const Slot& slot, float progress) const {
    return slot.curve ? slot.curve->Evaluate(progress) : Ease::Interpolate(slot.ease, progress);
}

void TweenSystem::RunPass(TweenRunner runner) {
    const int64_t frame = Time::FrameCount();
    const bool fixed = runner == TweenRunner::FixedUpdate;
    const double scaledDelta = fixed ? Time::FixedDeltaTime() : Time::DeltaTime();
    const double unscaledDelta = fixed ? Time::FixedDeltaTime() : Time::UnscaledDeltaTime();

    // Tweens made during the pass are appended and visited in it as well, with their carry.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Entry entry = order[i];
        Slot& slot = slots[entry.index];
        if (slot.generation != entry.generation || !slot.running || slot.runner != runner) continue;
        if (OwnerGone(slot)) {
            slot.running = false;
            needsCompaction = true;
            continue;
        }
        if (slot.paused) continue;
        const bool startedThisFrame = slot.startFrame == frame;
        if (slot.waitForNextFrame && startedThisFrame) continue;
        const double delta = startedThisFrame ? slot.carry : (slot.unscaled ? unscaledDelta : scaledDelta);
        slot.carry = 0.0;
        Advance(slot, delta);
    }
    if (needsCompaction) Compact();
}

void TweenSystem::Advance(Slot& slot, double delta) {
    slot.elapsed += delta;
    const double active = slot.elapsed - slot.delay;
    if (active + EndTolerance < 0.0) return;
    const double duration = slot.duration;
    if (duration > 0.0 && active + EndTolerance < duration) {
        if (slot.step) {
            const float progress = static_cast<float>(std::clamp(active / duration, 0.0, 1.0));
            Invoke(slot, [&] { slot.step(progress, Evaluate(slot, progress)); });
        }
        return;
    }
    Finish(slot, std::max(0.0, active - duration));
}

void TweenSystem::Finish(Slot& slot, double leftover) {
    slot.running = false;
    needsCompaction = true;
    // Tweens started by the end state or the completion callback begin where this one ended.
    const double outerCarry = completionCarry;
    completionCarry = leftover;
    bool ended = true;
    if (slot.endState) {
        ended = Invoke(slot, slot.endState);
    } else if (slot.step) {
        ended = Invoke(slot, [&] { slot.step(1.0f, Evaluate(slot, 1.0f)); });
    }
    if (ended && slot.onComplete && !OwnerGone(slot)) Invoke(slot, slot.onComplete);
    completionCarry = outerCarry;
}

void TweenSystem::Compact() {
    needsCompaction = false;
    std::size_t kept = 0;
    for (const Entry entry : order) {
        Slot& slot = slots[entry.index];
        if (slot.running) {
            order[kept++] = entry;
            continue;
        }
        released.push_back({std::move(slot.step), std::move(slot.endState), std::move(slot.onComplete)});
        slot.step = nullptr;
        slot.endState = nullptr;
        slot.onComplete = nullptr;
        slot.curve.reset();
        slot.owner.reset();
        ++slot.generation;
        freeSlots.push_back(entry.index);
    }
    order.resize(kept);
    released.clear();
}

}  // namespace Engine
