#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "shell/effects/FloatingTextBaseBehavior.h"

namespace Velmora::BlockGame {

// A label that stays over a target: Activate (target, offset) grows it from nothing to its own
// scale along `scaleCurve` over `scaleTime` and keeps it at the target's position plus the offset
// every frame until it is unloaded (FloatingTextController::Unload). A target that goes away
// leaves the label where it was. Scaled game time. Main thread.
class FollowingTextBehavior final : public FloatingTextBaseBehavior {
public:
    struct Settings {
        float scaleTime = 0.3f;
        // Without a curve the label grows linearly.
        std::shared_ptr<const Engine::AnimationCurve> scaleCurve;
    };

    void SetSettings(Settings value) { settings = std::move(value); }
    const Settings& GetSettings() const { return settings; }
    Engine::Object* Target() const { return target.Get(); }

    using FloatingTextBaseBehavior::Activate;
    void Activate(Engine::Object& followed, Engine::Vector3 offset);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Follow();

    Settings settings;
    Engine::Ref<Engine::Object> target;
    Engine::Vector3 targetOffset{};
};

}  // namespace Velmora::BlockGame
