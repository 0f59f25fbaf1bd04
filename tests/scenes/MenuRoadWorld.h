#pragma once

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/content/ContentLoader.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "platform/libraries/NativeLibrary.h"
#include "puzzle/turn/LevelController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "tests/support/HeadlessPlayer.h"
#include "tests/support/OfflineBoot.h"

namespace Stonewake::Testing {

// The player's own scenes over the real content, booted from "Boot" through the application
// states, with taps on real buttons and a count of how often "Game" was built.
class MenuRoadWorld {
public:
    MenuRoadWorld() {
        setenv(Engine::ContentLoader::RootVariable, STONEWAKE_CONTENT_DIR, 1);
        Engine::Platform::NativeLibrary::SetFolder(STONEWAKE_NATIVE_LIBRARY_DIR);
        Scenes::RegisterScenes(player.Runtime());
        player.Scenes().RegisterScene(Scenes::GameSceneName, [this](Engine::Scene& scene) {
            ++gameBuilds;
            Scenes::BuildGameScene(scene);
        });
        player.Boot(Scenes::BootSceneName);
        KeepBootOffline();
    }
    ~MenuRoadWorld() { unsetenv(Engine::ContentLoader::RootVariable); }

    HeadlessPlayer player;
    int gameBuilds = 0;

    bool IsLoaded(const char* scene) {
        Engine::Scene* found = player.Scenes().GetSceneByName(scene);
        return found != nullptr && found->IsLoaded();
    }

    // Steps until the condition holds, at most the given time of the game's clock; false when it
    // never did. The boot's country lookup is answered on the thread pool, so a frame that finds
    // the condition false gives the pool a moment; the consent state gives up on the lookup after
    // 10 s of the game's clock, so the default always reaches the menu.
    template <class Condition>
    bool StepUntil(Condition condition, double seconds = 15.0) {
        for (double passed = 0.0; passed < seconds; passed += HeadlessPlayer::DefaultFrameSeconds) {
            if (condition()) return true;
            player.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // A press and a release on the button's centre, one frame each.
    void Tap(Engine::Button& button) {
        const Engine::Vector2 centre = Engine::RectTransform::Of(button.GetObject()).ScreenRect().Center();
        player.PointerDown(centre);
        player.StepFrames(1);
        player.PointerUp(centre);
        player.StepFrames(1);
    }

    void SkipStartAnimation() {
        if (!StepUntil([] { return Velmora::BlockGame::LevelController::Instance() != nullptr &&
                                   !Velmora::BlockGame::LevelController::IsAnimationPlaying(); }))
            throw std::runtime_error("the level never started");
    }
};

}  // namespace Stonewake::Testing
