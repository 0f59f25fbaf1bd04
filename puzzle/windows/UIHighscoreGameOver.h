#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/windows/UIEndPage.h"

namespace Velmora::BlockGame {

// An end page that shows the best score; its play button starts the same game again behind the
// overlay. The game's flow never shows it. Main thread.
class UIHighscoreGameOver final : public UIEndPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.UIHighscoreGameOver";

    // Authored with the scene.
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Button> playButton;

    std::string_view PageTypeName() const override { return TypeFullName; }
    void PlayShowAnimation() override;

protected:
    Engine::Button* RoadButton() const override { return playButton.Get(); }
    void StartRoad() override { ReplayBehindOverlay(); }
};

}  // namespace Velmora::BlockGame
