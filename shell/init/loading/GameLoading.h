#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "shell/init/loading/LoadingTask.h"

namespace Velmora::BlockGame {

// A loader for a first scene that loads the next one: it runs the added tasks one after
// another, then loads the scene whose build index follows the active scene's, and finishes no
// earlier than MINIMUM_LOADING_TIME after it began (in manual mode, also not before
// MarkAsReadyToHide). Its state belongs to the running engine. The game's own boot does not use
// it. Main thread.
class GameLoading {
public:
    static constexpr float MINIMUM_LOADING_TIME = 2.0f;
    // How long manual mode waits before it reminds that MarkAsReadyToHide was never called.
    static constexpr float ReadyToHideReminderSeconds = 10.0f;
    static constexpr const char* DefaultLoadingMessage = "Loading..";

    GameLoading() = delete;

    static void AddTask(std::shared_ptr<LoadingTask> task);
    static void SetLoadingMessage(std::string message);
    static const std::string& LoadingMessage();
    static void EnableManualControlMode();
    static bool IsManualControlMode();
    static void MarkAsReadyToHide();

    // Progress from 0 to 1 with the loading message, while loading runs.
    static Engine::Event<float, const std::string&>& OnLoading();
    static Engine::Event<>& OnLoadingFinished();

    // Runs the tasks, loads the next scene and calls onSceneLoaded once all is done.
    static void LoadGameScene(std::function<void()> onSceneLoaded);
    // Only runs the tasks, then raises OnLoadingFinished.
    static void SimpleLoad();
};

}  // namespace Velmora::BlockGame
