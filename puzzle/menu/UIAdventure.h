#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "shell/overlay/UIScaleAnimation.h"
#include "shell/ui/UIPage.h"

namespace Velmora::BlockGame {

// The adventure page: the play button names and starts the furthest unlocked level, the
// skill-tree button leads to the skill tree, the coin display sits on top. The settings button
// is wired by its own settings component. Main thread.
class UIAdventure final : public UIPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.UIAdventure";

    // Authored with the scene; playButtonFormat holds "{0}" for the level's number.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Text> playButtonText;
    Engine::Ref<Engine::RectTransform> currencyParent;
    Engine::Ref<Engine::Button> skillTreeButton;
    std::string playButtonFormat = "LEVEL {0}";

    // The furthest unlocked adventure level (0-based) from the save, 0 before it is loaded.
    static int MaxLevelReached();

    std::string_view PageTypeName() const override { return TypeFullName; }
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void OnPlayButtonClicked();
    void OnSkillTreeButtonClicked();

private:
    std::optional<UIScaleAnimation> settingsButtonScaleAnimation;
    std::optional<UIScaleAnimation> playButtonScaleAnimation;
    std::optional<UIScaleAnimation> currencyScaleAnimation;
    std::optional<UIScaleAnimation> skillTreeScaleAnimation;
};

}  // namespace Velmora::BlockGame
