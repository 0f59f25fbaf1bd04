#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/animation/AnimationClip.h"

namespace Engine {

// Plays named clips on its object: frames go to the object's SpriteRenderer, scripted poses to
// its transform (added to whatever else moves it). SetTrigger("Run") asks for the state the
// trigger leads to (by default the state of the same name, also when it is the current one,
// which restarts it); one pending trigger is taken per frame, in the order they were set.
// Time runs with the game's scaled time times speed; speed 0 holds the pose. The first state
// added is the one it starts in. Main thread only.
class Animator : public Component {
public:
    void AddState(AnimationClip clip);
    // A trigger that leads to a state of another name.
    void AddTransition(const std::string& trigger, const std::string& toState);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    // Enters the state at once, from its start. An unknown name is logged and ignored.
    void Play(const std::string& state);

    const std::string& CurrentState() const;
    bool IsInState(const std::string& state) const { return CurrentState() == state; }
    // Seconds spent in the current state (scaled by speed).
    float StateTime() const { return stateTime; }
    bool HasState(const std::string& state) const { return FindState(state) >= 0; }

    void Update() override;

    float speed = 1.0f;

private:
    int FindState(const std::string& name) const;
    void Enter(int state);
    void Apply();
    void TakeTrigger();

    std::vector<AnimationClip> states;
    std::vector<std::pair<std::string, std::string>> transitions;
    std::deque<std::string> pending;
    std::set<std::string> reportedUnknown;
    int current = -1;
    float stateTime = 0.0f;
    AnimationPose applied;
    Vector3 baseScale{1, 1, 1};
};

}  // namespace Engine
