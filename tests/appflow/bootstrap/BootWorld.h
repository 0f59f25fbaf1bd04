#pragma once

#include <cstdlib>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "appflow/bootstrap/SceneContext.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "appflow/userprivacy/GdprManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "foundation/network/Ip2Country.h"
#include "foundation/network/SharedHttp.h"
#include "platform/libraries/NativeLibrary.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/HeadlessPlayer.h"
#include "tests/support/LoopbackHttpsServer.h"
#include "tests/support/OfflineBoot.h"

namespace Velmora::Testing {

// The player's own "Boot" scene over the real content, with stand-in content scenes that count
// their builds and the country service answered by a loopback HTTPS server. Every entry and exit
// of an application state is recorded with the frame it happened in (frame 1 is the first frame
// the machine steps).
class BootWorld {
public:
    explicit BootWorld(Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer) : player(platform) {
        setenv(Engine::ContentLoader::RootVariable, STONEWAKE_CONTENT_DIR, 1);
        Engine::Platform::NativeLibrary::SetFolder(STONEWAKE_NATIVE_LIBRARY_DIR);
        Stonewake::Scenes::RegisterScenes(player.Runtime());
        player.AddScene("Menu", [this](Engine::Scene&) { ++menuBuilds; });
        player.AddScene("Game", [this](Engine::Scene&) { ++gameBuilds; });
        server.ServeScripted("/");
        server.Start();
        Core::SharedHttp::Client().SetOptions(server.ClientOptions());
    }
    ~BootWorld() {
        Core::SharedHttp::Client().SetOptions({});
        Core::Ip2Country::SetIp2CountryServiceUrl(std::string(Core::Ip2Country::DefaultServiceUrl));
        unsetenv(Engine::ContentLoader::RootVariable);
    }

    void Reply(const std::string& body, int status = 200, int delayMs = 0) { server.SetReply(body, status, delayMs); }

    // Builds the boot scene; its states start stepping with the next frame.
    void Boot() {
        player.Boot(Stonewake::Scenes::FirstSceneName);
        // The scene set the authored address; this run asks the loopback server.
        Stonewake::Testing::KeepBootOffline();
        Core::Ip2Country::SetIp2CountryServiceUrl(server.Url("/"));
        firstFrame = Engine::Time::FrameCount() + 1;
        Machine().AddEnterEventListener([this](const StatesManager::StateEventArgs& args, StatesManager::QVStatesManager*) {
            timeline.push_back(fmt::format("{} enter {}", Frame(), args.State->ClassName()));
        });
        Machine().AddExitEventListener([this](const StatesManager::StateEventArgs& args, StatesManager::QVStatesManager*) {
            timeline.push_back(fmt::format("{} exit {}", Frame(), args.State->ClassName()));
        });
    }

    StatesManager::QVStatesManager& Machine() { return *player.Scenes().FindObjectOfType<StatesManager::QVStatesManager>(); }
    Engine::DiContainer& Container() { return *player.Scenes().FindObjectOfType<Bootstrap::SceneContext>()->Container(); }
    std::shared_ptr<UserPrivacy::GdprManager> Gdpr() { return Container().Resolve<UserPrivacy::GdprManager>(); }
    std::string Active() {
        const auto& state = Machine().GetActiveState();
        return state ? std::string(state->ClassName()) : "none";
    }
    int64_t Frame() const { return Engine::Time::FrameCount() - firstFrame + 1; }

    // Steps one frame at a time (with a short real pause, for work on other threads) until
    // done() holds; false when it does not within a generous bound of real time.
    bool StepUntil(const std::function<bool()>& done, double frameSeconds = Stonewake::Testing::HeadlessPlayer::DefaultFrameSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            player.StepFrames(1, frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool RunToMenu(double frameSeconds = Stonewake::Testing::HeadlessPlayer::DefaultFrameSeconds) {
        return StepUntil([this] { return Active() == "MainMenuState"; }, frameSeconds);
    }

    Stonewake::Testing::HeadlessPlayer player;
    Stonewake::Testing::LoopbackHttpsServer server;
    int menuBuilds = 0;
    int gameBuilds = 0;
    std::vector<std::string> timeline;

private:
    int64_t firstFrame = 0;
};

}  // namespace Velmora::Testing
