#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/pool/ObjectPool.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::Object;
using Engine::ObjectPool;
using Stonewake::Testing::HeadlessPlayer;

// Counts how often its copies are switched on and off.
struct Effect : Engine::Component {
    explicit Effect(int* enables_) : enables(enables_) {}
    void OnEnable() override { ++*enables; }
    int* enables;
    int strength = 1;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.Boot();
        Object& made = Object::Create("Line Thrake");
        made.AddComponent<Effect>(&enables).strength = 5;
        made.SetActive(false);
        templateObject = &made;
    }

    HeadlessPlayer player;
    Object* templateObject = nullptr;
    int enables = 0;
};

TEST_F(ObjectPoolTest, TakesReturnsAndReusesCopies) {
    ObjectPool pool(*templateObject, "Particle_Line Thrake");
    Object* first = pool.Take();
    Object* second = pool.Take();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->GetComponent<Effect>()->strength, 5);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_FALSE(templateObject->ActiveSelf());

    Object& elsewhere = Object::Create("elsewhere");
    second->GetTransform().SetParent(&elsewhere.GetTransform());
    pool.Return(*second);
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(second->GetTransform().Parent()->GetObject().Name(), "Particle_Line Thrake");
    EXPECT_EQ(pool.FreeCount(), 1);

    const int enablesBefore = enables;
    EXPECT_EQ(pool.Take(), second);
    EXPECT_EQ(enables, enablesBefore + 1);
    EXPECT_EQ(pool.Count(), 2);

    // Deactivating a copy gives it back just as well.
    first->SetActive(false);
    EXPECT_EQ(pool.Take(), first);
    EXPECT_EQ(pool.Count(), 2);
}

TEST_F(ObjectPoolTest, ForgetsCopiesDestroyedElsewhere) {
    ObjectPool pool(*templateObject, "pool");
    Object* doomed = pool.Take();
    Object* kept = pool.Take();
    pool.Return(*kept);
    Object::Destroy(doomed);
    EXPECT_EQ(pool.Count(), 1);  // already gone for the pool before the frame ends
    player.StepFrames(1);

    EXPECT_EQ(pool.Take(), kept);
    Object* fresh = pool.Take();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, kept);
    pool.ReturnAll();
    EXPECT_EQ(pool.FreeCount(), 2);

    // The container itself may go (a scene unload); the pool makes a new one when needed.
    Object::Destroy(&kept->GetTransform().Parent()->GetObject());
    player.StepFrames(1);
    EXPECT_EQ(pool.Count(), 0);
    Object* rebuilt = pool.Take();
    ASSERT_NE(rebuilt, nullptr);
    pool.Return(*rebuilt);
    EXPECT_EQ(rebuilt->GetTransform().Parent()->GetObject().Name(), "pool");
}

TEST_F(ObjectPoolTest, RefusesStrangersAndSurvivesItsTemplate) {
    ObjectPool pool(*templateObject, "pool");
    Object& stranger = Object::Create("stranger");
    pool.Return(stranger);
    EXPECT_TRUE(stranger.ActiveSelf());

    Object* copy = pool.Take();
    pool.Return(*copy);
    Object::Destroy(templateObject);
    player.StepFrames(1);
    EXPECT_EQ(pool.Take(), copy);   // free copies still serve
    EXPECT_EQ(pool.Take(), nullptr);  // nothing left to copy from

    pool.Clear();
    player.StepFrames(1);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(Engine::SceneManager::Instance().FindObjectsOfType<Effect>().size(), 0u);
}

}  // namespace
