#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/game/ActiveSession.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

class UIController;
class ParticlesController;
class FloatingTextController;
class SkinController;

// The root component of the "Menu" scene. When its object wakes it sets up the scene's
// controllers (siblings on its object) and pages; on the scene's first frame it shows the
// first-time screen to a player who never passed it, else the adventure page. Starting a level
// covers the screen and loads "Game"; once one has started, further starts in this scene are
// ignored, so a button pressed twice loads once. The statics belong to the scene. Main thread.
class MenuController final : public Engine::Component {
public:
    static constexpr float OverlayDuration = 0.3f;

    // Authored with the scene.
    Engine::Ref<UIController> uiController;

    void Awake() override;
    void Start() override;

    static void OnAdventureLevelClicked(int levelIndex);
    static void LoadGame(const ActiveSession& session);
    static void OnAdventurePageOpened();
    static void OnAdventurePageClosed();
    static void OnClassicModeSelected();
    // Runs the callback when given.
    static void Unload(SimpleCallback callback = {});
    // A level has been started from this scene and the scene is on its way out.
    static bool IsLoadingGame();

    static BlockGame::ParticlesController* ParticlesController();
    static BlockGame::FloatingTextController* FloatingTextController();
    static BlockGame::SkinController* SkinController();
};

}  // namespace Velmora::BlockGame
