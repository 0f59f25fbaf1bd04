#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "shell/effects/FloatingTextController.h"
#include "shell/effects/FloatingTextTemplates.h"
#include "shell/effects/ParticleTemplates.h"
#include "shell/effects/ParticlesController.h"
#include "shell/overlay/Overlay.h"
#include "shell/ui/UICanvasBuilder.h"
#include "shell/ui/UIController.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;
using namespace Velmora::BlockGame;

// Sets the shell's pieces up when the scene is created, as a scene's root controller does.
class SceneRoot final : public Engine::Component {
public:
    UIController* ui = nullptr;
    ParticlesController* particles = nullptr;
    FloatingTextController* texts = nullptr;

    void Awake() override {
        ui->Init();
        particles->Init();
        texts->Init();
        ui->InitPages();
    }
};

void BuildGameScene(Engine::Scene&) {
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
    Engine::Object::Create("Main Camera").AddComponent<Engine::Camera>();
    Engine::Object& effects = Engine::Object::Create("Effects");
    ParticlesController& particles = effects.AddComponent<ParticlesController>();
    particles.SetParticles(ParticleTemplates::Build(loader, effects.GetTransform()));
    FloatingTextController& texts = effects.AddComponent<FloatingTextController>();
    texts.SetFloatingTextCases(FloatingTextTemplates::Build(loader, effects.GetTransform()));
    SceneRoot& root = Engine::Object::Create("Game Controller").AddComponent<SceneRoot>();
    root.ui = &UICanvasBuilder::Build(loader);
    root.particles = &particles;
    root.texts = &texts;
}

TEST(ShellScene, ReloadingTheSceneStartsItsEffectsAndCoverAfresh) {
    HeadlessPlayer player;
    player.AddScene("Boot", [](Engine::Scene&) {});
    player.AddScene("Game", BuildGameScene);
    player.Boot("Boot");

    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        player.Scenes().LoadScene("Game");
        player.StepFrames(1);
        IOverlayPanel* panel = Overlay::Panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(ParticlesController::HasParticle("Line Thrake"));
        ASSERT_NE(ParticlesController::PlayParticle("Click"), nullptr);
        ASSERT_NE(ParticlesController::PlayParticle("Line Thrake", 0.5f), nullptr);
        ASSERT_NE(FloatingTextController::SpawnFloatingText("Float", "+10", {}), nullptr);
        EXPECT_EQ(ParticlesController::ActiveCount(), 1);

        // A scene change: the cover goes up, then the scene goes away with effects still running.
        bool covered = false;
        Overlay::Show(0.3f, [&] { covered = true; }, true);
        player.StepSeconds(0.35);
        ASSERT_TRUE(covered);
        player.Scenes().UnloadSceneAsync("Game");
        player.StepFrames(1);

        EXPECT_EQ(Overlay::Panel(), nullptr);
        EXPECT_FALSE(ParticlesController::HasParticle("Click"));
        EXPECT_EQ(ParticlesController::ActiveCount(), 0);
        EXPECT_EQ(ParticlesController::PendingDelayedCount(), 0);
        EXPECT_EQ(FloatingTextController::SpawnFloatingText("Float", "+10", {}), nullptr);
    }
}

}  // namespace
