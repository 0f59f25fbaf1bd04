#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/hud/UICollectableRequirementElement.h"
#include "shell/ui/IPopupWindow.h"

namespace Velmora::BlockGame {

class AdventureModeLevelData;
class UIGame;

// The goal of a score or collectables level, shown for one second when the level starts; then
// its target score or its collectables fly to the HUD, whose marker or amounts appear as they
// arrive. While it is open the board takes no input. Main thread.
class UITargetRequirementsPopup final : public Engine::Component, public IPopupWindow {
public:
    static constexpr const char* SCORE_TITLE = "Target Score";
    static constexpr const char* COLLECTABLES_TITLE = "Target Collection";
    static constexpr float FadeTime = 0.3f;
    static constexpr float ShowTime = 1.0f;

    // Authored with the scene; collectableTemplate is an inactive cell carrying a
    // UICollectableRequirementElement, laid out elementSpacing canvas units apart.
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Object> collectableTemplate;
    Engine::Ref<Engine::RectTransform> collectablesContainerTransform;
    float elementSpacing = 170.0f;
    Engine::Ref<Engine::RectTransform> scoreContainerTransform;
    Engine::Ref<Engine::Text> scoreText;

    bool IsOpened() const override { return GetObject().ActiveSelf(); }

    void Init();
    void Show(const AdventureModeLevelData& level);

private:
    void SendGoalToHud(const AdventureModeLevelData& level);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<UIGame> gameUI;
    std::vector<Engine::Ref<UICollectableRequirementElement>> collectablesRequirementElements;
    Engine::TweenCase fadeTween;
    Engine::TweenCase closeTween;
};

}  // namespace Velmora::BlockGame
