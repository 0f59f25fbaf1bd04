#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "puzzle/windows/BattleFigures.h"

namespace Velmora::BlockGame {

// The completion page's window for a won battle: the world number, a full bar at "100%", the
// waves fought and the road to the next level. Main thread.
class UIComplete_Win final : public Engine::Component {
public:
    // Authored with the scene.
    Engine::Ref<Engine::Button> nextLevelButton;
    Engine::Ref<Engine::Text> waveReachedText;
    Engine::Ref<Engine::Slider> completionSlider;
    Engine::Ref<Engine::Text> sliderPercentage;
    Engine::Ref<Engine::Text> levelText;

    void Init();
    void UpdateLevelText();
    void UpdateCompletionPercentage();
    void UpdateReachedLevel(const BattleFigures& figures);
    void OnNextLevelButtonClicked();
};

}  // namespace Velmora::BlockGame
