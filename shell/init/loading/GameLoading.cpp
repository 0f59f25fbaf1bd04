#include "shell/init/loading/GameLoading.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/time/Time.h"
#include "foundation/logging/Debug.h"

namespace Velmora::BlockGame {

namespace {

struct LoadingState {
    explicit LoadingState(Engine::Runtime&) {}

    std::vector<std::shared_ptr<LoadingTask>> tasks;
    std::string message = GameLoading::DefaultLoadingMessage;
    bool manualControl = false;
    bool readyToHide = false;
    Engine::Event<float, const std::string&> onLoading;
    Engine::Event<> onLoadingFinished;
};

LoadingState& State() { return Engine::Runtime::Current().GetService<LoadingState>(); }

void Report(float progress) {
    LoadingState& state = State();
    state.onLoading.Raise(progress, state.message);
}

// The tasks take the first half of the progress when a scene follows, all of it otherwise.
Engine::Task<void> RunTasks(float share) {
    const std::vector<std::shared_ptr<LoadingTask>> tasks = State().tasks;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        LoadingTask& task = *tasks[i];
        task.Activate();
        co_await Engine::WaitUntil([&task] { return task.IsFinished(); });
        Report(share * static_cast<float>(i + 1) / static_cast<float>(tasks.size()));
    }
}

Engine::Task<void> LoadGameSceneRoutine(std::function<void()> onSceneLoaded) {
    const float startedAt = Engine::Time::RealtimeSinceStartup();
    co_await RunTasks(0.5f);

    Engine::SceneManager& scenes = Engine::SceneManager::Instance();
    const Engine::Scene* active = scenes.ActiveScene();
    const std::string* next = active != nullptr ? scenes.SceneNameAtBuildIndex(scenes.BuildIndexOf(active->Name()) + 1) : nullptr;
    // The handle stays here and the awaited check captures a plain pointer: g++ 12 destroys the
    // temporaries of an await expression twice, which a captured shared_ptr would not survive.
    Engine::AsyncOperationHandle load;
    if (next == nullptr) {
        Debug::LogError("[Loading]: First scene is missing!");
    } else {
        load = scenes.LoadSceneAsync(*next);
    }
    if (const Engine::AsyncOperation* operation = load.get()) co_await Engine::WaitUntil([operation] { return operation->IsDone(); });
    Report(1.0f);

    const float remaining = GameLoading::MINIMUM_LOADING_TIME - (Engine::Time::RealtimeSinceStartup() - startedAt);
    co_await Engine::DelayUnscaled(remaining);
    if (State().manualControl) {
        const float waitingSince = Engine::Time::RealtimeSinceStartup();
        bool reminded = false;
        co_await Engine::WaitUntil([&] {
            if (State().readyToHide) return true;
            if (!reminded && Engine::Time::RealtimeSinceStartup() - waitingSince >= GameLoading::ReadyToHideReminderSeconds) {
                reminded = true;
                Debug::LogError("[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.");
            }
            return false;
        });
    }
    if (onSceneLoaded) onSceneLoaded();
    State().onLoadingFinished.Raise();
}

Engine::Task<void> SimpleLoadRoutine() {
    co_await RunTasks(1.0f);
    State().onLoadingFinished.Raise();
}

}  // namespace

void GameLoading::AddTask(std::shared_ptr<LoadingTask> task) {
    if (task) State().tasks.push_back(std::move(task));
}

void GameLoading::SetLoadingMessage(std::string message) { State().message = std::move(message); }
const std::string& GameLoading::LoadingMessage() { return State().message; }
void GameLoading::EnableManualControlMode() { State().manualControl = true; }
bool GameLoading::IsManualControlMode() { return State().manualControl; }
void GameLoading::MarkAsReadyToHide() { State().readyToHide = true; }
Engine::Event<float, const std::string&>& GameLoading::OnLoading() { return State().onLoading; }
Engine::Event<>& GameLoading::OnLoadingFinished() { return State().onLoadingFinished; }

void GameLoading::LoadGameScene(std::function<void()> onSceneLoaded) { LoadGameSceneRoutine(std::move(onSceneLoaded)).Forget(); }

void GameLoading::SimpleLoad() { SimpleLoadRoutine().Forget(); }

}  // namespace Velmora::BlockGame
