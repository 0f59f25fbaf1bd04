#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "puzzle/windows/BattleFigures.h"

namespace Velmora::BlockGame {

// The completion page's window for a lost battle: the world number, how far the battle got
// (waves before the one in progress, as a bar and a percentage) and the road to play the same
// level again. Main thread.
class UIComplete_Lose final : public Engine::Component {
public:
    // Authored with the scene.
    Engine::Ref<Engine::Button> playAgainButton;
    Engine::Ref<Engine::Text> waveReachedText;
    Engine::Ref<Engine::Slider> completionSlider;
    Engine::Ref<Engine::Text> sliderPercentage;
    Engine::Ref<Engine::Text> levelText;

    void Init();
    void UpdateLevelText();
    void UpdateCompletionPercentage(const BattleFigures& figures);
    void UpdateReachedLevel(const BattleFigures& figures);
    void OnPlayAgainClicked();
};

}  // namespace Velmora::BlockGame
