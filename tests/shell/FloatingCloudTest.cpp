#include <gtest/gtest.h>

#include <memory>

#include "engine/art/StockSprites.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "shell/effects/FloatingCloud.h"
#include "shell/effects/FracturedExplosion.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using Stonewake::Testing::HeadlessPlayer;

Engine::RectTransform& Rect(const char* name, Engine::Transform& parent, Engine::Vector3 position) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    object.GetTransform().SetPosition(position);
    return rect;
}

TEST(FloatingCloud, CoinsBurstOutFlyToTheTargetAndCallBackOnceOnTheFirstArrival) {
    SaveTest::LogLines log;
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& canvas = Engine::Object::Create("Canvas");
    FloatingCloud cloud;
    cloud.floatingCloudCases.emplace_back("Coins", Engine::StockSprites::White(), Engine::Vector2{40.0f, 40.0f});
    cloud.floatingCloudCases.emplace_back("Coins", Engine::StockSprites::White(), Engine::Vector2{40.0f, 40.0f});
    cloud.Init(canvas.GetTransform());
    EXPECT_TRUE(cloud.HasCloud("Coins"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Cloud Coins already registered!"), 1);

    Engine::RectTransform& source = Rect("Source", canvas.GetTransform(), {0.0f, 0.0f, 0.0f});
    Engine::RectTransform& target = Rect("Target", canvas.GetTransform(), {300.0f, 600.0f, 0.0f});
    int arrivals = 0;
    cloud.SpawnCurrency("Coins", source, target, 5, "+1", [&] { ++arrivals; });
    EXPECT_EQ(cloud.ActiveCount(), 5);
    player.StepSeconds(FloatingCloud::ScatterTime + FloatingCloud::FlyTime - 0.05);
    EXPECT_EQ(arrivals, 0);
    player.StepSeconds(0.1);
    EXPECT_EQ(arrivals, 1);
    player.StepSeconds(FloatingCloud::FlyStagger * 5 + 0.1);
    EXPECT_EQ(arrivals, 1) << "only the first arrival calls back";
    EXPECT_EQ(cloud.ActiveCount(), 0);

    cloud.SpawnCurrency("Gems", source, target, 3);
    EXPECT_EQ(cloud.ActiveCount(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "isn't registered!"), 1);

    cloud.SpawnCurrency("Coins", source, target, 3);
    cloud.Clear();
    EXPECT_EQ(cloud.ActiveCount(), 0);
    EXPECT_FALSE(cloud.HasCloud("Coins"));
    player.StepSeconds(1.0);
}

TEST(FracturedExplosion, PushesThePiecesOutShrinksThemAndRestoresTheSolidObject) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& root = Engine::Object::Create("Crate");
    Engine::Object& solid = Engine::Object::Create("Solid", &root.GetTransform());
    Engine::Object& fractured = Engine::Object::Create("Fractured", &root.GetTransform());
    fractured.SetActive(false);
    Engine::Object& left = Engine::Object::Create("Left", &fractured.GetTransform());
    left.GetTransform().SetLocalPosition({-0.5f, 0.0f, 0.0f});
    Engine::Object& right = Engine::Object::Create("Right", &fractured.GetTransform());
    right.GetTransform().SetLocalPosition({1.5f, 0.0f, 0.0f});
    FracturedExplosion& explosion = root.AddComponent<FracturedExplosion>();
    explosion.solidObject = solid;
    explosion.fracturedObject = fractured;

    explosion.Explode();
    EXPECT_FALSE(solid.ActiveSelf());
    EXPECT_TRUE(fractured.ActiveSelf());
    player.StepSeconds(explosion.pushDuration);
    EXPECT_LT(left.GetTransform().LocalPosition().x, -0.5f - 0.5f) << "pushed away from the centre";
    EXPECT_GT(right.GetTransform().LocalPosition().x, 1.5f);
    EXPECT_LT(right.GetTransform().LocalPosition().x - 1.5f, -0.5f - left.GetTransform().LocalPosition().x) << "the nearer piece flies farther";
    player.StepSeconds(explosion.shrinkDelay + explosion.shrinkDuration);
    EXPECT_FLOAT_EQ(left.GetTransform().LocalScale().x, 0.0f);

    explosion.Restore();
    EXPECT_TRUE(solid.ActiveSelf());
    EXPECT_FALSE(fractured.ActiveSelf());
    EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(left.GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
