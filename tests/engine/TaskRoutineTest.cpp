#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/DelayFrames.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::CancellationToken;
using Engine::Task;
using Stonewake::Testing::HeadlessPlayer;

struct Host : Engine::Component {};

// A routine that counts the frames it sees, one per frame, for ever.
Engine::RoutineBody Counting(int* frames) {
    return [frames](CancellationToken) -> Task<void> {
        for (;;) {
            co_await Engine::NextFrame();
            ++*frames;
        }
    };
}

TEST(TaskRoutine, StopsForGoodWhenItsHostIsDisabledOrDestroyed) {
    enum class Ending { DisableComponent, DeactivateObject, DestroyObject, DestroyComponent, StopRoutine };
    const Ending endings[] = {Ending::DisableComponent, Ending::DeactivateObject, Ending::DestroyObject,
                              Ending::DestroyComponent, Ending::StopRoutine};
    for (const Ending ending : endings) {
        SCOPED_TRACE(static_cast<int>(ending));
        HeadlessPlayer player;
        player.Boot();
        Engine::Object& object = Engine::Object::Create("host");
        Host& host = object.AddComponent<Host>();
        int frames = 0;
        const Engine::RoutineHandle routine = Engine::StartRoutine(host, Counting(&frames));
        player.StepFrames(2);
        EXPECT_EQ(frames, 2);
        EXPECT_TRUE(routine.IsRunning());

        switch (ending) {
            case Ending::DisableComponent: host.SetEnabled(false); break;
            case Ending::DeactivateObject: object.SetActive(false); break;
            case Ending::DestroyObject: Engine::Object::Destroy(&object); break;
            case Ending::DestroyComponent: Engine::Object::Destroy(&host); break;
            case Ending::StopRoutine: Engine::StopRoutine(routine); break;
        }
        // A destroy takes effect at the end of the frame: the routine still sees that frame.
        const bool destroys = ending == Ending::DestroyObject || ending == Ending::DestroyComponent;
        player.StepFrames(5);
        EXPECT_EQ(frames, destroys ? 3 : 2);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST(TaskRoutine, ReenabledHostStartsAfreshAndOldRoutinesStayStopped) {
    HeadlessPlayer player;
    player.Boot();
    Host& host = Engine::Object::Create("host").AddComponent<Host>();
    int first = 0;
    int second = 0;
    Engine::StartRoutine(host, Counting(&first));
    player.StepFrames(1);
    host.SetEnabled(false);
    host.SetEnabled(true);
    const Engine::RoutineHandle again = Engine::StartRoutine(host, Counting(&second));
    player.StepFrames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    host.SetEnabled(false);
    EXPECT_FALSE(again.IsRunning());
}

TEST(TaskRoutine, IsRefusedOnAnInactiveHost) {
    HeadlessPlayer player;
    player.Boot();
    Host& host = Engine::Object::Create("host").AddComponent<Host>();
    host.SetEnabled(false);
    int frames = 0;
    const Engine::RoutineHandle routine = Engine::StartRoutine(host, Counting(&frames));
    player.StepFrames(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(frames, 0);
}

TEST(TaskRoutine, StoppedFromInsideItsBodyItStopsAtItsNextWait) {
    HeadlessPlayer player;
    player.Boot();
    Host& host = Engine::Object::Create("host").AddComponent<Host>();
    auto steps = std::make_shared<std::vector<std::string>>();
    // The captures are used after the stop: the body must still be alive then.
    Engine::StartRoutine(host, [steps, &host]() -> Task<void> {
        co_await Engine::NextFrame();
        steps->push_back("disabling");
        host.SetEnabled(false);
        steps->push_back("after disabling");
        co_await Engine::NextFrame();
        steps->push_back("resumed");
    });
    player.StepFrames(4);
    EXPECT_EQ(*steps, (std::vector<std::string>{"disabling", "after disabling"}));
}

TEST(TaskRoutine, ThatEndsOrFailsIsNoLongerRunningAndAFailureIsRaised) {
    HeadlessPlayer player;
    player.Boot();
    std::vector<std::string> unobserved;
    const auto key = Engine::SubscriberKey::Of(&unobserved);
    Engine::TaskScheduler::UnobservedException().Subscribe(key, [&](std::exception_ptr fault) {
        try {
            std::rethrow_exception(fault);
        } catch (const std::exception& error) {
            unobserved.push_back(error.what());
        }
    });
    Host& host = Engine::Object::Create("host").AddComponent<Host>();
    const Engine::RoutineHandle ends = Engine::StartRoutine(host, []() -> Task<void> { co_await Engine::NextFrame(); });
    const Engine::RoutineHandle fails = Engine::StartRoutine(host, []() -> Task<void> {
        co_await Engine::DelayFrames(2);
        throw std::runtime_error("routine broke");
    });
    const Engine::RoutineHandle failsAtOnce = Engine::StartRoutine(host, []() -> Task<void> {
        throw std::runtime_error("broke at once");
        co_return;
    });
    EXPECT_FALSE(failsAtOnce.IsRunning());
    player.StepFrames(1);
    EXPECT_FALSE(ends.IsRunning());
    EXPECT_TRUE(fails.IsRunning());
    player.StepFrames(1);
    EXPECT_FALSE(fails.IsRunning());
    EXPECT_EQ(unobserved, (std::vector<std::string>{"broke at once", "routine broke"}));
    Engine::TaskScheduler::UnobservedException().Unsubscribe(key);
}

TEST(TaskRoutine, ItsTokenIsCancelledWhenItStops) {
    HeadlessPlayer player;
    player.Boot();
    Host& host = Engine::Object::Create("host").AddComponent<Host>();
    CancellationToken seen;
    Engine::StartRoutine(host, [&seen](CancellationToken token) -> Task<void> {
        seen = token;
        co_await Engine::DelayFrames(100);
    });
    EXPECT_FALSE(seen.IsCancellationRequested());
    Engine::StopAllRoutines(host);
    EXPECT_TRUE(seen.IsCancellationRequested());
}

}  // namespace
