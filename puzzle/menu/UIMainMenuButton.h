#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::BlockGame {

// A main-menu button that slides in from beside the screen and back out along its anchored x.
// Init records where it rests; a slide asked for while one runs is ignored. Nothing in the game
// uses one. Main thread.
class UIMainMenuButton {
public:
    // Authored with the scene.
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::Button> button;
    Engine::Ease::Type showStoreAdButtonsCurve = Engine::Ease::Type::OutCubic;
    Engine::Ease::Type hideStoreAdButtonsCurve = Engine::Ease::Type::InCubic;
    float showHideDuration = 0.3f;

    Engine::Button* Button() const { return button.Get(); }

    // Records the x behind the screen and the rectangle's present anchored x as its resting place.
    void Init(float xBehindOfTheScreen);
    void Show(bool immediately = false);
    void Hide(bool immediately = false);

private:
    void Slide(float from, float to, Engine::Ease::Type curve, bool immediately);

    float savedRectPosX = 0.0f;
    float rectXPosBehindOfTheScreen = 0.0f;
    Engine::TweenCase showHideCase;
};

}  // namespace Velmora::BlockGame
