#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/settings/SettingsButtonBase.h"

namespace Velmora::BlockGame {

// What the vibration and sound rows share: an on/off picture and a selection highlight that
// fades in when the row is selected. Main thread.
class SettingsToggleButtonBase : public SettingsButtonBase {
public:
    static constexpr float SelectionAlpha = 0.2f;
    static constexpr float SelectionFadeDuration = 0.2f;

    // Authored with the scene.
    Engine::Ref<Engine::Image> imageRef;
    Engine::Ref<Engine::Image> selectionImage;
    std::shared_ptr<Engine::Sprite> activeSprite;
    std::shared_ptr<Engine::Sprite> disableSprite;

    bool IsActive() const { return isActive; }

    void Select() override;
    void Deselect() override;
    void OnDestroy() override;

protected:
    // Shows the picture of the present state.
    void Redraw();

    bool isActive = true;

private:
    void SetSelectionAlpha(float alpha);

    Engine::TweenCase selectionFadeCase;
};

}  // namespace Velmora::BlockGame
