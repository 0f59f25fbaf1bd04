#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "shell/overlay/UIScaleAnimation.h"
#include "shell/ui/UIPage.h"

namespace Velmora::Login {

// The first-time screen: the logo, the play button and the privacy and terms links. Its play
// button marks the screen as passed ("FirstTimeUser" = 1, saved at once) and opens the adventure
// page in the same scene; afterwards the menu always opens on the adventure page. Main thread.
class UILogin final : public BlockGame::UIPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Login.UILogin";
    static constexpr std::string_view FIRST_TIME_USER_KEY = "FirstTimeUser";

    // Authored with the scene.
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Object> logoImage;
    Engine::Ref<Engine::Object> linksContainer;
    Engine::Ref<Engine::Button> privacyButton;
    Engine::Ref<Engine::Button> TermsAndConditionsButton;

    static bool IsFirstTimeUser();

    std::string_view PageTypeName() const override { return TypeFullName; }
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void OnPlayButtonClicked();

private:
    std::optional<BlockGame::UIScaleAnimation> playButtonScaleAnimation;
    std::optional<BlockGame::UIScaleAnimation> linksContainerScaleAnimation;
    std::optional<BlockGame::UIScaleAnimation> logoImageScaleAnimation;
};

}  // namespace Velmora::Login
