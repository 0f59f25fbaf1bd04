/*
 * Checks how component singletons are looked up, made, registered and given up, using a live test
 * runtime, and ends with the plain Singleton, which needs no runtime. The fixture owns the
 * runtime, and the table tests restart it for each case so that no case finds an object left by
 * the one before. The tests compare the pointer from Instance() with what the scene manager finds,
 * so an extra object shows up as well as a wrong one. Where a worker thread asks for the instance,
 * the test keeps stepping frames on the main thread until the worker has its answer, and only then
 * joins it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/singletons/PersistentSingletonsParentObject.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/singletons/SingletonBehaviour.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using Velmora::Core::PersistentSingletonsParentObject;
using Velmora::Core::SingletonBehaviour;
using Velmora::Core::Testing::FoundationPlayer;
using Velmora::Core::Testing::LogCapture;

// Counts in created how often the creation hook ran on this object, so a test can tell one
// creation from a repeated one. The log checks below look for its TypeFullName.
class Scoreboard final : public SingletonBehaviour<Scoreboard> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.Scoreboard";
    int created = 0;

protected:
    void OnCreated() override {
        // An override replaces the base hook, so the base version has to be called by hand or its
        // part of the creation would not run.
        SingletonBehaviour::OnCreated();
        ++created;
    }
};

// Stays in the scene it was made in.
class SceneBound final : public SingletonBehaviour<SceneBound> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.SceneBound";
    bool KeepAcrossSceneLoads() const override { return false; }
};

// Its constructor throws, so a lookup that tries to make the object fails in the middle of
// creation.
class Unmakeable final : public SingletonBehaviour<Unmakeable> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.Unmakeable";
    Unmakeable() { throw std::runtime_error("Unmakeable cannot be made"); }
};

// Names another class as its type argument by mistake.
class Misdeclared final : public SingletonBehaviour<Scoreboard> {};

// Compares the direct parent by address, not by name. An object without a parent gives false, and
// so would a grandchild of the root.
bool IsUnderRoot(const Engine::Object& object) {
    const Engine::Transform* parent = object.GetTransform().Parent();
    return parent != nullptr && &parent->GetObject() == &PersistentSingletonsParentObject::RootObject();
}

// Keeps the runtime in an optional so that a test can end it and start another within one test
// body.
class SingletonBehaviourTest : public ::testing::Test {
protected:
    FoundationPlayer& Player() { return *player; }
    // A fresh runtime, for a table whose cases each need one.
    FoundationPlayer& Restart() {
        // The old runtime is gone before the next is built, so the two never overlap. Treat
        // pointers taken from the old one as dead after this call.
        player.reset();
        return player.emplace();
    }

    // Built in place with the fixture, so a test that never calls Restart() has a runtime too.
    std::optional<FoundationPlayer> player{std::in_place};
};

TEST_F(SingletonBehaviourTest, InstanceMakesTheOneObjectNamedAfterItsTypeUnderThePersistentRoot) {
    Scoreboard* first = Scoreboard::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Scoreboard::GetInstance(), first);
    EXPECT_EQ(first->GetObject().Name(), "Scoreboard");
    EXPECT_TRUE(IsUnderRoot(first->GetObject()));
    EXPECT_EQ(first->created, 1);
    // The search counts objects independently of the registration, so an unregistered extra would
    // be seen here.
    EXPECT_EQ(Player().Scenes().FindObjectsOfType<Scoreboard>().size(), 1u);

    SceneBound* bound = SceneBound::Instance();
    ASSERT_NE(bound, nullptr);
    // KeepAcrossSceneLoads() returns false for this type, so its object has no parent and belongs
    // to the active scene, unlike the Scoreboard above.
    EXPECT_EQ(bound->GetObject().GetTransform().Parent(), nullptr);
    EXPECT_EQ(bound->GetObject().GetScene(), Player().Scenes().ActiveScene());
}

TEST_F(SingletonBehaviourTest, AnInstancePlacedInASceneIsFound) {
    struct FoundCase {
        const char* name;
        bool active;
        // Registered objects move under the persistent root; an inactive one has not woken yet.
        bool movedUnderRoot;
    };
    const std::vector<FoundCase> cases = {
        {"registered when it woke", true, true},
        {"inactive, found by the lookup", false, false},
    };
    for (const FoundCase& found : cases) {
        SCOPED_TRACE(found.name);
        FoundationPlayer& fresh = Restart();
        Scoreboard* placed = nullptr;
        fresh.AddScene("Authored", [&](Engine::Scene&) {
            Engine::Object& object = Engine::Object::Create("Authored scoreboard");
            // The active flag is set before the component is added. In the inactive case the
            // component therefore does not wake, and Instance() has to find it by searching.
            object.SetActive(found.active);
            placed = &object.AddComponent<Scoreboard>();
        });
        fresh.Scenes().LoadSceneNow("Authored");
        EXPECT_EQ(Scoreboard::Instance(), placed);
        // An object made by Instance() would be called "Scoreboard", so the authored name shows
        // that the placed one was used.
        EXPECT_EQ(placed->GetObject().Name(), "Authored scoreboard");
        EXPECT_EQ(IsUnderRoot(placed->GetObject()), found.movedUnderRoot);
        // The persistent root's children are in the persistent scene, so one flag gives the
        // expected answer for both checks.
        EXPECT_EQ(placed->GetObject().GetScene()->IsPersistent(), found.movedUnderRoot);
        EXPECT_EQ(fresh.Scenes().FindObjectsOfType<Scoreboard>().size(), 1u) << "nothing new was made";
    }
}

TEST_F(SingletonBehaviourTest, DuplicatesAreDestroyedAndTheFirstStaysRegistered) {
    struct DuplicateCase {
        const char* name;
        // Makes two Scoreboards and returns the one expected to stay.
        std::function<Scoreboard*(FoundationPlayer&)> make;
    };
    const std::vector<DuplicateCase> cases = {
        {"a second one made later",
         [](FoundationPlayer&) {
             Scoreboard* first = Scoreboard::Instance();
             // Added outside a scene build, when the first one is already registered.
             Engine::Object::Create("Second").AddComponent<Scoreboard>();
             return first;
         }},
        {"two found by the lookup before either was registered",
         [](FoundationPlayer& host) {
             Scoreboard* found = nullptr;
             host.AddScene("Two scoreboards", [&](Engine::Scene&) {
                 // Inside a scene build the creation hooks wait until the build ends.
                 Scoreboard& first = Engine::Object::Create("One").AddComponent<Scoreboard>();
                 Engine::Object::Create("Two").AddComponent<Scoreboard>();
                 // Neither object is registered yet, so this lookup meets both and has to choose.
                 // It takes the one created first.
                 found = Scoreboard::Instance();
                 EXPECT_EQ(found, &first);
             });
             // The builder runs during this load and sets found through its reference, so the
             // value is ready for the return.
             host.Scenes().LoadSceneNow("Two scoreboards");
             return found;
         }},
    };
    for (const DuplicateCase& duplicate : cases) {
        SCOPED_TRACE(duplicate.name);
        FoundationPlayer& fresh = Restart();
        // The capture must exist before make() runs, because the duplicate can be reported in
        // there.
        LogCapture log;
        Scoreboard* kept = duplicate.make(fresh);
        // The frame lets the destruction of the duplicate finish before the objects are counted.
        fresh.StepFrames(1);
        EXPECT_EQ(Scoreboard::Instance(), kept);
        EXPECT_EQ(fresh.Scenes().FindObjectsOfType<Scoreboard>().size(), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "There should never be more than one Velmora.Tests.Scoreboard"));
    }
}

TEST_F(SingletonBehaviourTest, AfterTheRegisteredInstanceQuitsInstanceIsNullUntilTheNextRuntime) {
    Scoreboard* registered = Scoreboard::Instance();
    Scoreboard& duplicate = Engine::Object::Create("Duplicate").AddComponent<Scoreboard>();
    // Calls the hook by hand on the unregistered object. Only the registered instance's quit may
    // close the lookup.
    duplicate.OnApplicationQuit();
    EXPECT_EQ(Scoreboard::Instance(), registered) << "a duplicate's quit changes nothing";

    Player().Runtime().Quit();
    LogCapture log;
    EXPECT_EQ(Scoreboard::Instance(), nullptr);
    // Asked twice to show that the null answer lasts and that the first call did not start a new
    // object.
    EXPECT_EQ(Scoreboard::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Velmora.Tests.Scoreboard was destroyed when the application quit"));

    Restart();
    EXPECT_NE(Scoreboard::Instance(), nullptr);
}

TEST_F(SingletonBehaviourTest, InstanceFromWorkersIsMadeOnceOnTheMainThread) {
    constexpr int Workers = 4;
    std::vector<Scoreboard*> seen(Workers, nullptr);
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < Workers; ++i) {
        workers.emplace_back([&, i] {
            // Each worker writes its own element of a vector that no longer grows, so no lock is
            // needed. The elements are read after the joins.
            seen[i] = Scoreboard::Instance();
            ++finished;
        });
    }
    // Frames must run before the joins: the object is made on the main thread, and joining at once
    // would leave the workers waiting for it.
    ASSERT_TRUE(Player().StepUntil([&] { return finished.load() == Workers; }));
    for (std::thread& worker : workers) worker.join();
    Scoreboard* instance = Scoreboard::Instance();
    ASSERT_NE(instance, nullptr);
    for (Scoreboard* one : seen) EXPECT_EQ(one, instance);
    EXPECT_EQ(instance->created, 1);
    EXPECT_EQ(Player().Scenes().FindObjectsOfType<Scoreboard>().size(), 1u);
}

TEST_F(SingletonBehaviourTest, WhatTheCreationThrowsReachesTheCallerOnAnyThread) {
    for (const bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "worker" : "main thread");
        std::string caught;
        std::atomic<bool> returned{false};
        auto lookUp = [&] {
            try {
                (void)Unmakeable::Instance();
            } catch (const std::runtime_error& error) {
                caught = error.what();
            }
            // Set after the catch, so the wait below ends whether the lookup returned or threw.
            returned = true;
        };
        if (fromWorker) {
            std::thread worker(lookUp);
            ASSERT_TRUE(Player().StepUntil([&] { return returned.load(); }));
            worker.join();
        } else {
            lookUp();
        }
        EXPECT_EQ(caught, "Unmakeable cannot be made");
    }
}

TEST_F(SingletonBehaviourTest, AClassThatNamesAnotherTypeIsReportedAndNotRegistered) {
    LogCapture log;
    Engine::Object::Create("Confused").AddComponent<Misdeclared>();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "derives from SingletonBehaviour<Velmora.Tests.Scoreboard> but is not a"));
    // The misdeclared component must not count as the Scoreboard. The name "Scoreboard" instead of
    // "Confused" shows that a separate object was made.
    Scoreboard* real = Scoreboard::Instance();
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->GetObject().Name(), "Scoreboard");
}

// Counts constructions for the whole process. The counter is atomic because the constructor runs
// on whichever thread asks first.
struct Counter : Velmora::Core::Singleton<Counter> {
    Counter() { ++made; }
    static inline std::atomic<int> made{0};
};

TEST(SingletonTest, ThePlainInstanceIsMadeOnceWhicheverThreadComesFirst) {
    std::vector<Counter*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &Counter::Instance(); });
    for (std::thread& thread : threads) thread.join();
    // The main thread asks again here, after the workers, and must get the same address they got.
    for (Counter* one : seen) EXPECT_EQ(one, &Counter::Instance());
    EXPECT_EQ(Counter::made.load(), 1);
}

}  // namespace
