#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "shell/ui/UIPage.h"

namespace Velmora::BlockGame {

// A start page with roads to the adventure page and the skill tree, and a classic-mode handler
// wired to no button. The game's flow never shows it. Main thread.
class UIMainMenu final : public UIPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.UIMainMenu";
    static constexpr float HideFadeDuration = 0.3f;

    // Authored with the scene.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Button> adventureButton;
    Engine::Ref<Engine::Button> skillTreeButton;

    std::string_view PageTypeName() const override { return TypeFullName; }
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnDestroy() override;

    void OnAdventureButtonClicked();
    void OnSkillTreeButtonClicked();
    void OnClassicButtonClicked();

private:
    void SetBackgroundAlpha(float alpha);

    Engine::TweenCase backgroundFade;
};

}  // namespace Velmora::BlockGame
