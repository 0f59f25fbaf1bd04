/*
 * Slides a button sideways between its resting place and a point off the screen. Show and Hide are
 * the same slide with the ends swapped and a curve of their own.
 */
#include "puzzle/menu/UIMainMenuButton.h"

#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

namespace {

void SetAnchoredX(Engine::RectTransform& rect, float x) {
    Engine::Vector2 position = rect.AnchoredPosition();
    position.x = x;
    rect.SetAnchoredPosition(position);
}

}  // namespace

void UIMainMenuButton::Init(float xBehindOfTheScreen) {
    rectXPosBehindOfTheScreen = xBehindOfTheScreen;
    // Init has to run while the button is at rest, before any Show or Hide, because the position
    // read here is where Show brings it back to.
    if (Engine::RectTransform* r = rect.Get()) savedRectPosX = r->AnchoredPosition().x;
}

void UIMainMenuButton::Show(bool immediately) { Slide(rectXPosBehindOfTheScreen, savedRectPosX, showStoreAdButtonsCurve, immediately); }

void UIMainMenuButton::Hide(bool immediately) { Slide(savedRectPosX, rectXPosBehindOfTheScreen, hideStoreAdButtonsCurve, immediately); }

void UIMainMenuButton::Slide(float from, float to, Engine::Ease::Type curve, bool immediately) {
    // A running slide is never interrupted: a Hide during a Show is dropped, not queued, even when
    // asked for immediately.
    if (showHideCase.IsActive()) return;
    Engine::RectTransform* r = rect.Get();
    if (r == nullptr) return;
    if (immediately) {
        SetAnchoredX(*r, to);
        return;
    }
    // Placed at the starting end first, so the slide covers the full distance wherever the button
    // was.
    SetAnchoredX(*r, from);
    Engine::Ref<Engine::RectTransform> target = rect;
    showHideCase = Engine::Tween::FromTo(*r, from, to, showHideDuration, [target](float x) {
                       if (Engine::RectTransform* t = target.Get()) SetAnchoredX(*t, x);
                   }).SetEasing(curve);
}

}  // namespace Velmora::BlockGame
