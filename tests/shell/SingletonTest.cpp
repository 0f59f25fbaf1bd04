/*
 * Checks how singletons of the engine's component kind are found, created, kept unique and ended.
 * Instance() returns the existing component or, while the application runs, makes an object for
 * it; a plain singleton outlives scene changes, while a scene singleton goes with its scene. The
 * small classes below serve as the singletons under test. Each test builds its own HeadlessPlayer
 * and boots it before asking for an instance. Destruction and scene changes are given frames to
 * take effect, so StepFrames comes before their results are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "shell/singletons/Singleton.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;

class Wallet : public Singleton<Wallet> {
public:
    // This text becomes the name of the object made on first use and also appears in the error
    // about a second instance.
    static constexpr std::string_view TypeFullName = "Velmora.Tests.Wallet";
    int coins = 0;
};

// Its creation hook looks up another singleton and itself, under the same locks.
class Stats : public Singleton<Stats> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.Stats";
    Wallet* wallet = nullptr;
    Stats* self = nullptr;

protected:
    void OnCreated() override {
        // The base hook runs first. The lookup of Stats below happens while the outer
        // Stats::Instance() has not returned yet, and it must yield this object instead of
        // blocking or making another.
        Singleton<Stats>::OnCreated();
        wallet = Wallet::Instance();
        self = Stats::Instance();
    }
};

// Unlike the two classes above, this one is bound to a scene and is expected to be destroyed with
// it.
class Battle : public SingletonScene<Battle> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.Battle";
};

// Collects the engine's error lines while it lives.
class ErrorLines {
public:
    ErrorLines() {
        // The listener captures this, so the collector must stay at its address while it is
        // registered.
        id = Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& line) {
            if (level == Engine::LogLevel::Error) lines.push_back(line);
        });
    }
    std::vector<std::string> lines;

private:
    Engine::CallbackHandle id;
};

TEST(Singleton, CreatesAPersistentInstanceNamedAfterItsTypeOnFirstUse) {
    HeadlessPlayer player;
    // The scene is empty, so a Wallet found after the switch cannot have come from it.
    player.AddScene("Other", [](Engine::Scene&) {});
    player.Boot();

    Wallet* wallet = Wallet::Instance();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->GetObject().Name(), "Velmora.Tests.Wallet");
    EXPECT_EQ(Wallet::Instance(), wallet);

    player.Scenes().UnloadSceneAsync("Test");
    player.Scenes().LoadScene("Other");
    player.StepFrames(2);
    EXPECT_EQ(Wallet::Instance(), wallet);
    // The count rules out a second Wallet that Instance() would not reveal.
    EXPECT_EQ(player.Scenes().FindObjectsOfType<Wallet>().size(), 1u);
}

TEST(Singleton, FindsTheInstancePlacedInAScene) {
    HeadlessPlayer player;
    Wallet* placed = nullptr;
    player.AddScene("Boot", [&](Engine::Scene&) {
        // The component is added while the scene is built, before anyone calls Instance(), so the
        // later lookup has to find it rather than create its own.
        placed = &Engine::Object::Create("Services").AddComponent<Wallet>();
        placed->coins = 40;
    });
    player.Boot("Boot");

    EXPECT_EQ(Wallet::Instance(), placed);
    EXPECT_EQ(player.Scenes().FindObjectsOfType<Wallet>().size(), 1u);
}

TEST(Singleton, ASecondInstanceDestroysItsObjectAndNamesBoth) {
    HeadlessPlayer player;
    player.Boot();
    Wallet* first = Wallet::Instance();
    // Set up after the first instance exists, so the single line expected below can come only from
    // the intruder.
    ErrorLines errors;

    Engine::Object& intruder = Engine::Object::Create("Intruder");
    intruder.AddComponent<Wallet>();
    // The intruder's whole object goes, not just the component, and the frame lets that
    // destruction complete before the count.
    player.StepFrames(1);

    EXPECT_EQ(Wallet::Instance(), first);
    EXPECT_EQ(player.Scenes().FindObjectsOfType<Wallet>().size(), 1u);
    // Asserted rather than expected, because the next check reads the first element.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("Instance of Velmora.Tests.Wallet already exists, removing Intruder (Velmora.Tests.Wallet)"),
              std::string::npos);
}

TEST(Singleton, CreationHookMayLookUpSingletonsIncludingItself) {
    HeadlessPlayer player;
    player.Boot();
    // This one call sets off the chain: Stats is created, its hook has Wallet created, and then
    // looks up Stats again.
    Stats* stats = Stats::Instance();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->self, stats);
    EXPECT_EQ(stats->wallet, Wallet::Instance());
}

TEST(Singleton, CreatesNothingOnceTheApplicationQuits) {
    HeadlessPlayer player;
    player.Boot();
    Wallet* wallet = Wallet::Instance();
    player.Runtime().Quit();

    EXPECT_EQ(Wallet::Instance(), wallet);
    // Stats was not used before the quit, so there is nothing to return and nothing may be made.
    // Code that runs during shutdown therefore has to expect null.
    EXPECT_EQ(Stats::Instance(), nullptr);
    EXPECT_TRUE(player.Scenes().FindObjectsOfType<Stats>().empty());
    Engine::Object::Destroy(&wallet->GetObject());
    player.StepFrames(1);
    // Once the existing instance is destroyed, Instance() gives null instead of a replacement.
    EXPECT_EQ(Wallet::Instance(), nullptr);
}

TEST(Singleton, SceneSingletonGoesWithItsSceneAndIsMadeAfresh) {
    HeadlessPlayer player;
    player.AddScene("Battle", [](Engine::Scene&) {});
    player.Boot();
    player.Scenes().LoadScene("Battle");
    player.StepFrames(1);
    // The instance is placed in the active scene, so Battle has to be made active before the first
    // lookup.
    player.Scenes().SetActiveScene(*player.Scenes().GetSceneByName("Battle"));

    Battle* first = Battle::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObject().GetScene()->Name(), "Battle");
    // The reference turns false when its target is destroyed, which the raw pointer cannot show;
    // first must not be used after the unload.
    Engine::Ref<Battle> firstRef(first);

    player.Scenes().UnloadSceneAsync("Battle");
    player.StepFrames(1);
    EXPECT_FALSE(firstRef);
    // The two pointers are not compared, since a new object may be given the address of the old
    // one.
    Battle* second = Battle::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
}

}  // namespace
