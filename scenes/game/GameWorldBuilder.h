#pragma once

#include "engine/content/ContentNode.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "puzzle/board/LevelAreaBehavior.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "puzzle/drag/FloatingFigureBehavior.h"
#include "puzzle/drag/PreviewParticleBehavior.h"

namespace Stonewake::Scenes {

// The world objects of the "Game" scene.
struct GameWorld {
    Engine::Camera* camera = nullptr;
    Velmora::BlockGame::LevelAreaBehavior* area = nullptr;
    Velmora::BlockGame::LevelDockBehavior* dock = nullptr;
    Velmora::BlockGame::FloatingFigureBehavior* floatingFigure = nullptr;
    Velmora::BlockGame::PreviewParticleBehavior* preview = nullptr;
    Engine::Object* cellTemplate = nullptr;
};

// Builds the camera, the backdrop, the board with its cell template and preview effect, the
// dock with its slot template and the dragged figure from the layout content
// ("game/layout.json"). Templates go under `templates`, an inactive object. The board is centred
// on the world origin; the camera widens its view to keep the layout's width on narrow screens.
// Content errors throw ContentError.
GameWorld BuildGameWorld(const Engine::ContentNode& layout, Engine::Transform& templates);

}  // namespace Stonewake::Scenes
