#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Stonewake::Scenes {

// The pictures of the "Game" scene besides the blocks (which the board skins draw): backdrop,
// board and cell slots, dock slots, line effects, the HUD's panels, bars and icons. Drawn once
// per process on first use, from fixed arithmetic, so every run and every screenshot has the
// same pixels. World sprites are sliced where they stretch; UI sprites use 100 pixels per unit.
// Main thread.
struct GameArt {
    // World.
    std::shared_ptr<Engine::Sprite> backdrop;
    std::shared_ptr<Engine::Sprite> boardPanel;
    std::shared_ptr<Engine::Sprite> cellSlot;
    std::shared_ptr<Engine::Sprite> dockSlot;
    std::shared_ptr<Engine::Sprite> lineOutline;
    std::shared_ptr<Engine::Sprite> glowBar;
    std::shared_ptr<Engine::Sprite> sparkle;
    // UI.
    std::shared_ptr<Engine::Sprite> hudPanel;
    std::shared_ptr<Engine::Sprite> popupPanel;
    std::shared_ptr<Engine::Sprite> barTrack;
    std::shared_ptr<Engine::Sprite> barFill;
    std::shared_ptr<Engine::Sprite> marker;
    std::shared_ptr<Engine::Sprite> crown;
    std::shared_ptr<Engine::Sprite> flag;
    std::shared_ptr<Engine::Sprite> check;
    std::shared_ptr<Engine::Sprite> star;
    std::shared_ptr<Engine::Sprite> button;
    std::shared_ptr<Engine::Sprite> cellBadge;

    static const GameArt& Get();

private:
    GameArt();
};

}  // namespace Stonewake::Scenes
