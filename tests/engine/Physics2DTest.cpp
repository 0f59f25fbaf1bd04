#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::Collider2D;
using Engine::Object;
using Engine::Physics2D;
using Engine::Vector2;
using Engine::Vector3;
using Stonewake::Testing::HeadlessPlayer;

// Writes every trigger call it hears into a shared journal as "<self> enter|exit <other>".
class TriggerJournal final : public Engine::Component, public Engine::ITriggerListener2D {
public:
    explicit TriggerJournal(std::vector<std::string>* journal_) : journal(journal_) {}
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider2D& other) {
        journal->push_back(GetObject().Name() + " " + what + " " + other.GetObject().Name());
    }
    std::vector<std::string>* journal;
};

BoxCollider2D& MakeBox(const std::string& name, Vector2 position, Vector2 size, int layer = 0) {
    Object& object = Object::Create(name);
    object.GetTransform().SetPosition(position);
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetLayer(layer);
    return box;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* collider : colliders) names.push_back(collider->GetObject().Name());
    return names;
}

std::vector<std::string> Names(const std::vector<Engine::RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.Collider()->GetObject().Name());
    return names;
}

// A frame of exactly one fixed step.
void OneFixedStep(HeadlessPlayer& player) { player.StepFrames(1, 0.02); }

TEST(Physics2D, RaycastAllReturnsHitsNearestFirstAndHonoursLayerMasks) {
    HeadlessPlayer player;
    player.Boot();
    // Created far to near, so the order cannot come from creation.
    MakeBox("far", {6, 0}, {1, 1}, 3);
    MakeBox("middle", {4, 0}, {1, 1}, 0);
    MakeBox("near", {2, 0}, {1, 1}, 3);
    MakeBox("ignored", {3, 0}, {1, 1}, Engine::Layers::IgnoreRaycast);

    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"near", "middle", "far"}));
    EXPECT_NEAR(all[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(all[0].point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(all[0].normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(all[0].fraction, 0.15f, 1e-4f);

    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, Engine::Layers::MaskOf(3))), (std::vector<std::string>{"near", "far"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, Physics2D::AllLayers)),
              (std::vector<std::string>{"near", "ignored", "middle", "far"}));
    // The distance ends the ray: the middle box starts at 3.5.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 3.4f)), (std::vector<std::string>{"near"}));

    const auto nearest = Physics2D::Raycast({0, 0}, {1, 0}, 10, Engine::Layers::MaskOf(0));
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->Collider()->GetObject().Name(), "middle");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 10).has_value());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10).has_value());
}

TEST(Physics2D, RayStartingInsideAColliderMeetsItFirstAtZero) {
    HeadlessPlayer player;
    player.Boot();
    MakeBox("hero", {0, 0}, {1, 1});
    MakeBox("enemy", {3, 0}, {1, 1});

    const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 5);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"hero", "enemy"}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, (Vector2{0, 0}));
}

TEST(Physics2D, QueriesFollowTheObjectsTransformScaleAndActiveState) {
    HeadlessPlayer player;
    player.Boot();
    BoxCollider2D& box = MakeBox("box", {0, 0}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);

    box.GetTransform().SetPosition({5, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), nullptr);
    box.GetTransform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), &box);
    box.SetOffset({1, 0});
    EXPECT_TRUE(box.OverlapPoint({6.9f, 0}));

    box.GetObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), nullptr);
    EXPECT_FALSE(box.OverlapPoint({6, 0}));
    box.GetObject().SetActive(true);
    box.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), nullptr);
    box.SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), &box);
}

TEST(Physics2D, OverlapCircleAllFindsTouchingCollidersInJoinOrder) {
    HeadlessPlayer player;
    player.Boot();
    MakeBox("edge", {2.4f, 0}, {1, 1});  // its left side is 1.9 from the centre
    Object& round = Object::Create("round");
    round.GetTransform().SetPosition({0, -1.5f});
    round.AddComponent<CircleCollider2D>().SetRadius(0.6f);  // reaches to 0.9
    MakeBox("outside", {0, 3}, {1, 1});
    MakeBox("other layer", {1, 0}, {1, 1}, 7);

    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2)), (std::vector<std::string>{"edge", "round", "other layer"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2, ~Engine::Layers::MaskOf(7))), (std::vector<std::string>{"edge", "round"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.8f)), (std::vector<std::string>{"other layer"}));
}

TEST(Physics2D, CameraRayMeetsTheColliderUnderThePointer) {
    HeadlessPlayer player;
    player.Boot();
    BoxCollider2D& slot = MakeBox("slot", {1, 1}, {1, 1});
    const Vector3 cameraPosition{1.2f, 1.2f, -10};
    const auto hit = Physics2D::GetRayIntersection(cameraPosition, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Collider(), &slot);
    EXPECT_NEAR(hit->distance, 10.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::GetRayIntersection(cameraPosition, {0, 0, 1}, 5).has_value());
    EXPECT_FALSE(Physics2D::GetRayIntersection({3, 3, -10}, {0, 0, 1}).has_value());
    EXPECT_TRUE(Physics2D::GetRayIntersection(Engine::Ray{cameraPosition, {0, 0, 1}}).has_value());
}

struct TriggerScene {
    std::vector<std::string> journal;
    BoxCollider2D* hero = nullptr;
    BoxCollider2D* enemy = nullptr;

    void Build() {
        hero = &MakeBox("hero", {0, 0}, {1, 1});
        hero->SetIsTrigger(true);
        hero->GetObject().AddComponent<TriggerJournal>(&journal);
        enemy = &MakeBox("enemy", {3, 0}, {1, 1});
        enemy->GetObject().AddComponent<TriggerJournal>(&journal);
    }
    void MoveEnemy(float x) { enemy->GetTransform().SetPosition({x, 0}); }
};

TEST(Physics2D, TriggerContactEntersAndExitsOnceOnBothSides) {
    HeadlessPlayer player;
    player.Boot();
    TriggerScene scene;
    scene.Build();
    OneFixedStep(player);
    EXPECT_TRUE(scene.journal.empty());

    scene.MoveEnemy(0.8f);
    EXPECT_TRUE(scene.journal.empty()) << "contacts are reported after a fixed step, not at the move";
    OneFixedStep(player);
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"hero enter enemy", "enemy enter hero"}));

    scene.MoveEnemy(0.5f);
    player.StepFrames(10);
    EXPECT_EQ(scene.journal.size(), 2u);

    scene.MoveEnemy(3);
    OneFixedStep(player);
    player.StepFrames(5);
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"hero enter enemy", "enemy enter hero", "hero exit enemy", "enemy exit hero"}));
}

TEST(Physics2D, DisablingOrDestroyingATouchingColliderReportsExitAtOnce) {
    HeadlessPlayer player;
    player.Boot();
    TriggerScene scene;
    scene.Build();
    scene.MoveEnemy(0.5f);
    OneFixedStep(player);
    scene.journal.clear();

    scene.enemy->SetEnabled(false);
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"hero exit enemy", "enemy exit hero"}));
    player.StepFrames(5);
    EXPECT_EQ(scene.journal.size(), 2u) << "no second exit, and a disabled collider meets nothing";

    scene.journal.clear();
    scene.enemy->SetEnabled(true);
    OneFixedStep(player);
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"hero enter enemy", "enemy enter hero"}));

    scene.journal.clear();
    scene.hero->GetObject().SetActive(false);
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"hero exit enemy", "enemy exit hero"}));
    scene.hero->GetObject().SetActive(true);
    OneFixedStep(player);

    scene.journal.clear();
    Object::Destroy(&scene.enemy->GetObject());
    player.StepFrames(1);
    // The destroyed side no longer listens; the survivor hears its exit once.
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"hero exit enemy"}));
    player.StepFrames(5);
    EXPECT_EQ(scene.journal.size(), 1u);
}

// Disables the other collider from inside its enter handler, as a projectile killing its target does.
class DisableOnEnter final : public Engine::Component, public Engine::ITriggerListener2D {
public:
    explicit DisableOnEnter(std::vector<std::string>* journal_) : journal(journal_) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        journal->push_back("projectile enter " + other.GetObject().Name());
        other.SetEnabled(false);
    }
    void OnTriggerExit2D(Collider2D& other) override { journal->push_back("projectile exit " + other.GetObject().Name()); }

private:
    std::vector<std::string>* journal;
};

TEST(Physics2D, ColliderDisabledByAnEnterHandlerNeverHearsAnExitBeforeItsEnter) {
    HeadlessPlayer player;
    player.Boot();
    std::vector<std::string> journal;
    BoxCollider2D& projectile = MakeBox("projectile", {0, 0}, {0.5f, 0.5f});
    projectile.SetIsTrigger(true);
    projectile.GetObject().AddComponent<DisableOnEnter>(&journal);
    BoxCollider2D& enemy = MakeBox("enemy", {0.2f, 0}, {1, 1});
    enemy.GetObject().AddComponent<TriggerJournal>(&journal);

    OneFixedStep(player);
    player.StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"projectile enter enemy", "projectile exit enemy"}));
}

TEST(Physics2D, TwoSolidCollidersNeverReportContacts) {
    HeadlessPlayer player;
    player.Boot();
    std::vector<std::string> journal;
    MakeBox("a", {0, 0}, {1, 1}).GetObject().AddComponent<TriggerJournal>(&journal);
    MakeBox("b", {0.5f, 0}, {1, 1}).GetObject().AddComponent<TriggerJournal>(&journal);
    player.StepFrames(5);
    EXPECT_TRUE(journal.empty());
}

TEST(Physics2D, CopiedColliderJoinsTheWorldOnItsOwn) {
    HeadlessPlayer player;
    player.Boot();
    BoxCollider2D& original = MakeBox("template", {0, 0}, {1, 1}, 4);
    Object& copy = Object::Instantiate(original.GetObject(), Vector3{10, 0, 0});
    Collider2D* found = Physics2D::OverlapPoint({10, 0}, Engine::Layers::MaskOf(4));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&found->GetObject(), &copy);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &original);
}

TEST(Physics2D, LayerNamesAndMasks) {
    HeadlessPlayer player;
    EXPECT_EQ(Engine::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Engine::Layers::NameToLayer("Nowhere"), -1);
    Engine::Layers::Define(9, "Enemies");
    EXPECT_EQ(Engine::Layers::GetMask({"Enemies", "Default", "Nowhere"}), (1u << 9) | 1u);
    EXPECT_THROW(Engine::Layers::Define(32, "x"), std::out_of_range);
    player.Boot();
    EXPECT_THROW(MakeBox("bad", {0, 0}, {1, 1}, 40), std::out_of_range);
}

}  // namespace
