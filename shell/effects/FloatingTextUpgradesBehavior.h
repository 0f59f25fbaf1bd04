#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "shell/effects/FloatingTextBaseBehavior.h"

namespace Velmora::BlockGame {

// An icon and a text in a container child that rises by `offset` over `time`, scales along
// `scaleCurve` over `scaleTime` and fades out over `fadeTime` after `fadeDelay`; then it goes
// back to its pool. FixToTarget pins the whole object over a target while it shows. Scaled game
// time. Main thread.
class FloatingTextUpgradesBehavior final : public FloatingTextBaseBehavior {
public:
    struct Settings {
        Engine::Vector3 offset{0.0f, 1.0f, 0.0f};
        float time = 1.0f;
        Engine::Ease::Type easing = Engine::Ease::Type::OutQuad;
        float scaleTime = 0.3f;
        std::shared_ptr<const Engine::AnimationCurve> scaleCurve;
        float fadeDelay = 0.6f;
        float fadeTime = 0.4f;
    };

    void SetSettings(Settings value) { settings = std::move(value); }
    const Settings& GetSettings() const { return settings; }
    void SetContainer(Engine::Object* value) { container = value; }
    void SetIconRenderer(Engine::SpriteRenderer* value) { icon = value; }
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    Engine::Object* Target() const { return target.Get(); }

    void Activate(const std::string& text, float scaleMultiplier, Engine::Color color) override;
    void FixToTarget(Engine::Object& followed, Engine::Vector3 offset);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Show(float progress, float total, Engine::Vector3 scale, Engine::Color textColor);
    // PartProgress of a part that begins `start` seconds in; nothing of it before then.
    static float ProgressAfter(float elapsed, float start, float length);

    Settings settings;
    Engine::Ref<Engine::Object> container;
    Engine::Vector3 containerScale{1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::SpriteRenderer> icon;
    Engine::Ref<Engine::Object> target;
    Engine::Vector3 targetOffset{};
};

}  // namespace Velmora::BlockGame
