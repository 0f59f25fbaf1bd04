#include "tests/support/HeadlessPlayer.h"

#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {

HeadlessPlayer::HeadlessPlayer(Engine::RuntimePlatform platform) : clock(std::make_shared<Engine::ManualClock>()) {
    Engine::RuntimeOptions options;
    options.persistentDataPath = TestDataFolder();
    options.contentPath = STONEWAKE_CONTENT_DIR;
    options.platform = platform;
    options.clock = clock;
    runtime = std::make_unique<Engine::Runtime>(options);
}

HeadlessPlayer::~HeadlessPlayer() = default;

void HeadlessPlayer::AddScene(const std::string& name, std::function<void(Engine::Scene&)> builder) {
    Scenes().RegisterScene(name, std::move(builder));
}

void HeadlessPlayer::Boot(const std::string& firstScene) {
    if (firstScene.empty()) {
        if (!Scenes().IsRegistered("Test")) AddScene("Test", [](Engine::Scene&) {});
        runtime->Boot("Test");
    } else {
        runtime->Boot(firstScene);
    }
}

void HeadlessPlayer::StepFrames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) {
        clock->Advance(frameSeconds);
        runtime->Step();
    }
}

void HeadlessPlayer::StepSeconds(double seconds, double frameSeconds) {
    const double end = clock->Now() + seconds - 1e-9;
    while (clock->Now() < end) StepFrames(1, frameSeconds);
}

void HeadlessPlayer::PointerMove(Engine::Vector2 screenPosition) { runtime->GetInput().FeedPointerPosition(screenPosition); }

void HeadlessPlayer::PointerDown(Engine::Vector2 screenPosition) {
    PointerMove(screenPosition);
    runtime->GetInput().FeedButton(true);
}

void HeadlessPlayer::PointerUp(Engine::Vector2 screenPosition) {
    PointerMove(screenPosition);
    runtime->GetInput().FeedButton(false);
}

}  // namespace Stonewake::Testing
