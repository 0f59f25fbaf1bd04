#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/windows/UIEndPage.h"

namespace Velmora::BlockGame {

// An end page with the game's score against the best one, headed "IMPRESIVE!" when the score
// reached the best and "OOPS!" otherwise; its play button starts the same game again behind the
// overlay. The game's flow never shows it. Main thread.
class UIScoreGameOver final : public UIEndPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.UIScoreGameOver";

    // Authored with the scene.
    Engine::Ref<Engine::Text> levelFailedText;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Text> highscoreText;
    Engine::Ref<Engine::Button> playButton;

    // The heading for a score against the best one; a best of 0 counts as not reached.
    static std::string Heading(int score, int highScore);

    std::string_view PageTypeName() const override { return TypeFullName; }
    void PlayShowAnimation() override;

protected:
    Engine::Button* RoadButton() const override { return playButton.Get(); }
    void StartRoad() override { ReplayBehindOverlay(); }
};

}  // namespace Velmora::BlockGame
