#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneState.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;

struct Counter {
    int value = 0;
};

TEST(SceneState, APartLivesWithItsSceneAndTheNextLoadStartsAfresh) {
    HeadlessPlayer player;
    player.AddScene("Boot", [](Engine::Scene&) {});
    player.AddScene("Level", [](Engine::Scene&) { ++Engine::SceneState<Counter>().value; });
    player.Boot("Boot");
    player.Scenes().LoadScene("Level");
    player.StepFrames(1);
    Counter& first = Engine::SceneState<Counter>();
    EXPECT_EQ(first.value, 1);
    first.value = 41;
    EXPECT_EQ(&Engine::SceneState<Counter>(), &first);
    EXPECT_EQ(Engine::FindSceneState<Counter>(), &first);

    const auto unload = player.Scenes().UnloadSceneAsync("Level");
    player.StepFrames(1);
    ASSERT_TRUE(unload->IsDone());
    EXPECT_EQ(Engine::FindSceneState<Counter>(), nullptr) << "the part went with its scene";

    player.Scenes().LoadScene("Level");
    player.StepFrames(1);
    EXPECT_EQ(Engine::SceneState<Counter>().value, 1) << "a new load makes a new part";
}

}  // namespace
