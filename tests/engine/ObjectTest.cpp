#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;

struct Part : Engine::Component {};

// An interface beside the component base: a lookup by it must give the interface's address.
struct IShiny {
    virtual ~IShiny() = default;
    int shine = 7;
};
struct ShinyPart : Engine::Component, IShiny {};

template <int N>
struct Tagged : Engine::Component {};

TEST(Object, GetComponentFollowsAddsAndDestroysOfAnAnswerAlreadyGiven) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& object = Engine::Object::Create("holder");
    EXPECT_EQ(object.GetComponent<Part>(), nullptr);

    Part& first = object.AddComponent<Part>();
    EXPECT_EQ(object.GetComponent<Part>(), &first) << "a component added after a miss is found";
    Part& second = object.AddComponent<Part>();
    EXPECT_EQ(object.GetComponent<Part>(), &first) << "the first of its type still comes first";

    Engine::Object::Destroy(&first);
    EXPECT_EQ(object.GetComponent<Part>(), &second) << "a component being destroyed counts as absent at once";
    player.StepFrames(1);
    EXPECT_EQ(object.GetComponent<Part>(), &second);
    Engine::Object::Destroy(&second);
    player.StepFrames(1);
    EXPECT_EQ(object.GetComponent<Part>(), nullptr);

    ShinyPart& shiny = object.AddComponent<ShinyPart>();
    ASSERT_EQ(object.GetComponent<IShiny>(), static_cast<IShiny*>(&shiny));
    EXPECT_EQ(object.GetComponent<IShiny>()->shine, 7);
    Engine::Object::Destroy(&object);
    EXPECT_EQ(object.GetComponent<IShiny>(), nullptr) << "nothing is found on an object being destroyed";
}

TEST(Object, GetComponentStaysRightForMoreTypesThanItRemembers) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& object = Engine::Object::Create("many");
    auto& t0 = object.AddComponent<Tagged<0>>();
    auto& t3 = object.AddComponent<Tagged<3>>();
    auto& t6 = object.AddComponent<Tagged<6>>();
    auto& t9 = object.AddComponent<Tagged<9>>();
    auto& t11 = object.AddComponent<Tagged<11>>();
    // Asked round and round, each type pushes another out of the object's memory.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(object.GetComponent<Tagged<0>>(), &t0);
        EXPECT_EQ(object.GetComponent<Tagged<1>>(), nullptr);
        EXPECT_EQ(object.GetComponent<Tagged<2>>(), nullptr);
        EXPECT_EQ(object.GetComponent<Tagged<3>>(), &t3);
        EXPECT_EQ(object.GetComponent<Tagged<4>>(), nullptr);
        EXPECT_EQ(object.GetComponent<Tagged<5>>(), nullptr);
        EXPECT_EQ(object.GetComponent<Tagged<6>>(), &t6);
        EXPECT_EQ(object.GetComponent<Tagged<7>>(), nullptr);
        EXPECT_EQ(object.GetComponent<Tagged<8>>(), nullptr);
        EXPECT_EQ(object.GetComponent<Tagged<9>>(), &t9);
        EXPECT_EQ(object.GetComponent<Tagged<10>>(), nullptr);
        EXPECT_EQ(object.GetComponent<Tagged<11>>(), &t11);
    }
    auto& t1 = object.AddComponent<Tagged<1>>();
    Engine::Object::Destroy(&t9);
    EXPECT_EQ(object.GetComponent<Tagged<1>>(), &t1);
    EXPECT_EQ(object.GetComponent<Tagged<9>>(), nullptr);
    EXPECT_EQ(object.GetComponent<Tagged<11>>(), &t11);
}

}  // namespace
