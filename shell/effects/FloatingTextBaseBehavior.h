#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/text/TextMesh.h"
#include "engine/tween/TweenCase.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// Base of the floating-text behaviours on the templates that FloatingTextController pools.
// Activate starts one showing of the text; the kinds that end by themselves deactivate their
// object when done (which hands the copy back to its pool) and then report completion. The
// completion callback is for one showing: it is cleared when it has run. Main thread.
class FloatingTextBaseBehavior : public Engine::Component {
public:
    Engine::TextMesh* TextRef() const { return textRef.Get(); }
    void SetTextRef(Engine::TextMesh* value) { textRef = value; }
    void SetOnAnimationCompleted(SimpleCallback callback) { onAnimationCompleted = std::move(callback); }

    // Sets the text and its colour, then reports completion.
    virtual void Activate(const std::string& text, float scaleMultiplier, Engine::Color color);
    void InvokeCompleteEvent();

protected:
    FloatingTextBaseBehavior() = default;
    FloatingTextBaseBehavior(const FloatingTextBaseBehavior&) = default;

    // Keeps the object's own scale, which the showings scale from.
    void Awake() override;
    // Stops the showing's tween.
    void OnDisable() override;

    void ApplyText(const std::string& text, Engine::Color color);
    // Deactivates the object (back to its pool) and reports completion.
    void Finish();
    // How far along a part of the animation is, `elapsed` seconds in; a part of no length is done.
    static float PartProgress(float elapsed, float length);

    Engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
    // The tween of the current showing.
    Engine::TweenCase tweenCase;

private:
    Engine::Ref<Engine::TextMesh> textRef;
    SimpleCallback onAnimationCompleted;
};

}  // namespace Velmora::BlockGame
