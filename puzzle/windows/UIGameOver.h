#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/windows/UIEndPage.h"

namespace Velmora::BlockGame {

// A plain "level failed" page whose replay button loads the same game again without the overlay.
// The game's flow never shows it. Main thread.
class UIGameOver final : public UIEndPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.UIGameOver";

    // Authored with the scene.
    Engine::Ref<Engine::Object> levelFailed;
    Engine::Ref<Engine::Button> replayButton;

    std::string_view PageTypeName() const override { return TypeFullName; }
    void PlayShowAnimation() override;

protected:
    Engine::Button* RoadButton() const override { return replayButton.Get(); }
    void StartRoad() override;
};

}  // namespace Velmora::BlockGame
