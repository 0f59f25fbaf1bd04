#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentNode.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "shell/effects/FloatingTextController.h"
#include "shell/effects/FloatingTextTemplates.h"
#include "shell/effects/FollowingTextBehavior.h"
#include "shell/save/StringKey.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;
using Velmora::BlockGame::FloatingTextBaseBehavior;
using Velmora::BlockGame::FloatingTextCase;
using Velmora::BlockGame::FloatingTextController;
using Velmora::BlockGame::FloatingTextTemplates;

constexpr const char* Kinds = R"({"floatingTexts": [
    {"name": "Float", "kind": "Float", "text": {"fontSize": 32}, "offset": [0, 2, 0], "time": 0.5, "easing": "Linear", "scaleTime": 0.2},
    {"name": "Hit", "kind": "Hit", "text": {}, "startScale": 2, "delay": 0.1, "time": 0.2, "scaleTime": 0.2, "disableDelay": 0.3},
    {"name": "Label", "kind": "Following", "text": {}, "scaleTime": 0.2},
    {"name": "Upgrade", "kind": "Upgrades", "text": {}, "time": 0.3, "scaleTime": 0.1, "fadeDelay": 0.2, "fadeTime": 0.2}
]})";

struct FloatingTextWorld : ::testing::Test {
    FloatingTextWorld() {
        player.Boot();
        Engine::Random::InitState(7);
        Engine::Object& holder = Engine::Object::Create("Templates");
        controllerObject = &Engine::Object::Create("Floating Texts");
        controller = &controllerObject->AddComponent<FloatingTextController>();
        controller->SetFloatingTextCases(
            FloatingTextTemplates::Build(Engine::ContentNode::Parse("content/effects/floatingTexts.json", Kinds), holder.GetTransform()));
        controller->Init();
    }

    static Engine::ObjectPool& Pool(const char* name) {
        return *FloatingTextController::GetCase(Velmora::BlockGame::StringKey(name))->FloatingTextPool();
    }

    HeadlessPlayer player;
    Engine::Object* controllerObject = nullptr;
    FloatingTextController* controller = nullptr;
};

TEST_F(FloatingTextWorld, AFloatingTextRisesAndGoesBackToItsPool) {
    FloatingTextBaseBehavior* text = FloatingTextController::SpawnFloatingText("Float", "+40", {1, 1, 0}, 0.0f, 1.0f, Engine::Color{1, 0, 0, 1});
    ASSERT_NE(text, nullptr);
    int completions = 0;
    text->SetOnAnimationCompleted([&] { ++completions; });
    EXPECT_EQ(text->TextRef()->Text(), "+40");
    EXPECT_EQ(text->TextRef()->GetColor(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Pool("Float").FreeCount(), 0);

    player.StepSeconds(0.25);
    EXPECT_NEAR(text->GetTransform().Position().y, 2.0f, 0.05f);
    player.StepSeconds(0.3);

    EXPECT_NEAR(text->GetTransform().Position().y, 3.0f, 1e-4f);
    EXPECT_FALSE(text->GetObject().ActiveSelf());
    EXPECT_EQ(Pool("Float").FreeCount(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Float", {0, 0, 0}), text) << "the free copy is reused";
}

TEST_F(FloatingTextWorld, AHitTextLandsUprightThenGoesBackToItsPool) {
    FloatingTextBaseBehavior* hit = FloatingTextController::SpawnFloatingText("Hit", "12", {0, 0, 0});
    ASSERT_NE(hit, nullptr);
    Engine::Transform& transform = hit->GetTransform();
    EXPECT_FLOAT_EQ(std::abs(transform.LocalRotation()), 18.0f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 2.0f);
    EXPECT_LT(transform.LocalScale().y, transform.LocalScale().x) << "tipped back, so seen shorter";

    player.StepSeconds(0.32);
    EXPECT_NEAR(transform.LocalRotation(), 0.0f, 1e-4f);
    EXPECT_NEAR(transform.LocalScale().y, 1.0f, 1e-4f);
    EXPECT_TRUE(hit->GetObject().ActiveSelf());
    player.StepSeconds(0.32);
    EXPECT_EQ(Pool("Hit").FreeCount(), 1);
}

TEST_F(FloatingTextWorld, AFollowingLabelTracksItsTargetUntilUnload) {
    auto* label = dynamic_cast<Velmora::BlockGame::FollowingTextBehavior*>(FloatingTextController::SpawnFloatingText("Label", "Hero", {}));
    ASSERT_NE(label, nullptr);
    Engine::Object& hero = Engine::Object::Create("Hero");
    label->Activate(hero, {0, 1, 0});
    EXPECT_EQ(label->GetTransform().LocalScale().x, 0.0f);

    hero.GetTransform().SetPosition({3, 4, 0});
    player.StepSeconds(0.25);
    EXPECT_EQ(label->GetTransform().Position(), (Engine::Vector3{3, 5, 0}));
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 1.0f);

    FloatingTextController::SpawnFloatingText("Upgrade", "+1", {});
    controller->Unload();
    EXPECT_EQ(Pool("Label").FreeCount(), 1);
    EXPECT_EQ(Pool("Upgrade").FreeCount(), 1);
    EXPECT_EQ(label->Target(), nullptr);
}

TEST_F(FloatingTextWorld, AnUpgradeTextFadesOutAndGoesBackToItsPool) {
    FloatingTextBaseBehavior* upgrade = FloatingTextController::SpawnFloatingText("Upgrade", "+1 damage", {});
    ASSERT_NE(upgrade, nullptr);
    player.StepSeconds(0.3);
    EXPECT_NEAR(upgrade->TextRef()->GetColor().a, 0.5f, 0.1f);
    player.StepSeconds(0.12);
    EXPECT_EQ(Pool("Upgrade").FreeCount(), 1);
}

TEST_F(FloatingTextWorld, UnknownNamesSpawnNothingAndBadCasesAreLeftOut) {
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Missing", "x", {}), nullptr);

    Engine::Object& holder = Engine::Object::Create("More templates");
    std::vector<FloatingTextCase> cases =
        FloatingTextTemplates::Build(Engine::ContentNode::Parse("content/effects/floatingTexts.json", Kinds), holder.GetTransform());
    FloatingTextBaseBehavior* first = cases[0].FloatingTextBehavior();
    cases.emplace_back("", first);
    cases.emplace_back("Unlinked", nullptr);
    cases.emplace_back("Float", cases[1].FloatingTextBehavior());
    FloatingTextController& other = Engine::Object::Create("Other").AddComponent<FloatingTextController>();
    other.SetFloatingTextCases(std::move(cases));
    SaveTest::LogLines log;

    other.Init();

    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Floating Text Controller]"), 3);
    EXPECT_EQ(FloatingTextController::GetCase(Velmora::BlockGame::StringKey("Float"))->FloatingTextBehavior(), first);
    EXPECT_EQ(FloatingTextController::GetCase(Velmora::BlockGame::StringKey("Unlinked")), nullptr);
}

TEST_F(FloatingTextWorld, DestroyingTheControllerDestroysItsPools) {
    FloatingTextBaseBehavior* text = FloatingTextController::SpawnFloatingText("Float", "1", {});
    Engine::Ref<FloatingTextBaseBehavior> copy = text;

    Engine::Object::Destroy(controllerObject);
    player.StepFrames(2);

    EXPECT_FALSE(copy);
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Float", "1", {}), nullptr);
}

TEST(FloatingTextTemplates, TheAuthoredTextsBuild) {
    HeadlessPlayer player;
    player.Boot();
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
    Engine::Object& holder = Engine::Object::Create("Templates");

    const std::vector<FloatingTextCase> cases = FloatingTextTemplates::Build(loader, holder.GetTransform());

    ASSERT_FALSE(cases.empty());
    for (const FloatingTextCase& floatingTextCase : cases) {
        ASSERT_NE(floatingTextCase.FloatingTextBehavior(), nullptr);
        EXPECT_FALSE(floatingTextCase.FloatingTextBehavior()->GetObject().ActiveSelf());
        EXPECT_NE(floatingTextCase.FloatingTextBehavior()->TextRef(), nullptr);
    }
}

}  // namespace
