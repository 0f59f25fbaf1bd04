#include "engine/render/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

const std::string NoState;

}  // namespace

void Animator::AddState(AnimationClip clip) {
    const int existing = FindState(clip.name);
    if (existing >= 0) {
        states[static_cast<std::size_t>(existing)] = std::move(clip);
        return;
    }
    states.push_back(std::move(clip));
    if (current < 0) Enter(0);
}

void Animator::AddTransition(const std::string& trigger, const std::string& toState) { transitions.emplace_back(trigger, toState); }

void Animator::SetTrigger(const std::string& trigger) {
    // A trigger already waiting is not queued twice, as a set flag cannot be set twice.
    if (std::find(pending.begin(), pending.end(), trigger) == pending.end()) pending.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(pending, trigger); }

void Animator::Play(const std::string& state) {
    const int index = FindState(state);
    if (index < 0) {
        if (reportedUnknown.insert(state).second) Log::Warning("[Animator] '{}' has no state '{}'", GetObject().Name(), state);
        return;
    }
    Enter(index);
    Apply();
}

const std::string& Animator::CurrentState() const {
    return current >= 0 ? states[static_cast<std::size_t>(current)].name : NoState;
}

int Animator::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Enter(int state) {
    current = state;
    stateTime = 0.0f;
}

void Animator::TakeTrigger() {
    while (!pending.empty()) {
        const std::string trigger = pending.front();
        pending.pop_front();
        std::string target = trigger;
        for (const auto& [name, toState] : transitions) {
            if (name == trigger) {
                target = toState;
                break;
            }
        }
        if (const int index = FindState(target); index >= 0) {
            Enter(index);
            return;
        }
        if (reportedUnknown.insert(target).second)
            Log::Warning("[Animator] '{}' has no state for trigger '{}'", GetObject().Name(), trigger);
    }
}

void Animator::Update() {
    if (current < 0) return;
    TakeTrigger();
    stateTime += Time::DeltaTime() * speed;
    const AnimationClip& clip = states[static_cast<std::size_t>(current)];
    const float duration = clip.Duration();
    if (!clip.loop && duration > 0.0f && stateTime >= duration && !clip.next.empty()) {
        if (const int next = FindState(clip.next); next >= 0) {
            const float over = stateTime - duration;
            Enter(next);
            stateTime = over;
        }
    }
    Apply();
}

void Animator::Apply() {
    if (current < 0) return;
    const AnimationClip& clip = states[static_cast<std::size_t>(current)];
    const float duration = clip.Duration();
    float t = stateTime;
    if (duration > 0.0f) t = clip.loop ? std::fmod(std::max(0.0f, t), duration) : std::clamp(t, 0.0f, duration);

    if (!clip.frames.empty()) {
        if (auto* renderer = GetObject().GetComponent<SpriteRenderer>()) {
            const auto count = static_cast<int>(clip.frames.size());
            const int frame = std::clamp(static_cast<int>(std::floor(t * clip.frameRate)), 0, count - 1);
            renderer->SetSprite(clip.frames[static_cast<std::size_t>(frame)]);
        }
    }

    // Poses are applied as changes from the last applied one, so code that moves the object
    // at the same time keeps its effect.
    const AnimationPose pose = clip.motion ? clip.motion(t) : AnimationPose{};
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() - applied.offset + pose.offset);
    transform.SetLocalRotation(transform.LocalRotation() - applied.rotation + pose.rotation);
    // The object's own scale is recovered from the applied factor; a factor of zero hides it,
    // so the last known one is kept.
    const Vector3 scale = transform.LocalScale();
    auto base = [](float now, float factor, float known) { return factor != 0.0f ? now / factor : known; };
    baseScale = {base(scale.x, applied.scale.x, baseScale.x), base(scale.y, applied.scale.y, baseScale.y),
                 base(scale.z, applied.scale.z, baseScale.z)};
    transform.SetLocalScale(Vector3::Scale(baseScale, pose.scale));
    if (pose.tint) {
        if (auto* renderer = GetObject().GetComponent<SpriteRenderer>()) renderer->SetColor(*pose.tint);
    }
    applied = pose;
}

}  // namespace Engine
