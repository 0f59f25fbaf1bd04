#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/text/TextMesh.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCase.h"

namespace Velmora::BlockGame {

// The shared motion of the combo and score texts: the text pops from scale 0 to its own scale
// along a curve while it moves by offset with an ease. Both tweens are bound to this component,
// so a text destroyed early (its scene unloading) stops them.
class FloatingTextMotion : public Engine::Component {
public:
    // Authored with the text template.
    Engine::Ref<Engine::TextMesh> textRef;
    Engine::Vector3 offset{0.0f, 1.0f, 0.0f};
    float time = 0.8f;
    Engine::Ease::Type easing = Engine::Ease::Type::OutCubic;
    float scaleTime = 0.3f;
    std::shared_ptr<const Engine::AnimationCurve> scaleAnimationCurve;

    void Awake() override;
    void OnDestroy() override;

protected:
    // Sets the text and colour and starts both tweens; motionDone runs once both have ended.
    void StartMotion(const std::string& text, Engine::Color color, std::function<void()> motionDone);
    Engine::TextMesh* Text() const { return textRef.Get(); }

private:
    Engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
    Engine::TweenCase scaleTween;
    Engine::TweenCase moveTween;
};

}  // namespace Velmora::BlockGame
