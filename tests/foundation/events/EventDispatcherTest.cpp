#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/events/EventDispatcher.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using Engine::SubscriberKey;
using Velmora::Core::EventDispatcher;
using Velmora::Core::ObjectArray;
using Velmora::Core::ThreadPreference;
using Velmora::Core::Testing::FoundationPlayer;
using Velmora::Core::Testing::LogCapture;

// Calls in the order they arrived, from any thread.
class CallLog {
public:
    void Add(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex);
        return std::exchange(calls, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> calls;
};

class EventDispatcherTest : public ::testing::Test {
protected:
    // Subscriber keys named by a letter.
    SubscriberKey Key(char name) { return SubscriberKey::Of(&keyOwners[name]); }

    EventDispatcher<int, std::string>::Callback Recorder(std::string tag) {
        return [this, tag](const int& evt, const std::string&) { calls.Add(std::to_string(evt) + ":" + tag); };
    }

    FoundationPlayer player;
    CallLog calls;
    std::map<char, int> keyOwners;
};

struct Step {
    enum Kind { SubscribeAll, SubscribeEvent, Remove, RemoveFromEvent } kind;
    char key;
    int evt = 0;
    std::string tag = {};
};

struct RuleCase {
    const char* name;
    std::vector<Step> steps;
    // Calls made by publishing event 1, then event 2.
    std::vector<std::string> expected;
    std::string expectedLog = {};
};

TEST_F(EventDispatcherTest, SubscriptionRulesDecideWhoIsCalledAndInWhichOrder) {
    const std::vector<RuleCase> cases = {
        {"nobody subscribed", {}, {}},
        {"per-event subscribers come before all-event ones",
         {{Step::SubscribeAll, 'B', 0, "B"}, {Step::SubscribeEvent, 'A', 1, "A"}},
         {"1:A", "1:B", "2:B"}},
        {"subscribing a key to an event again replaces it in place",
         {{Step::SubscribeEvent, 'A', 1, "A1"}, {Step::SubscribeEvent, 'B', 1, "B"}, {Step::SubscribeEvent, 'A', 1, "A2"}},
         {"1:A2", "1:B"}},
        {"subscribing a key to every event drops its per-event subscriptions",
         {{Step::SubscribeEvent, 'A', 1, "one"}, {Step::SubscribeEvent, 'A', 2, "two"}, {Step::SubscribeAll, 'A', 0, "all"}},
         {"1:all", "2:all"}},
        {"subscribing a key to every event again keeps the first callback",
         {{Step::SubscribeAll, 'A', 0, "first"}, {Step::SubscribeAll, 'A', 0, "second"}},
         {"1:first", "2:first"}},
        {"an all-event key cannot subscribe to one event",
         {{Step::SubscribeAll, 'A', 0, "all"}, {Step::SubscribeEvent, 'A', 1, "one"}},
         {"1:all", "2:all"},
         "Unable to subscribe a subscriber for a specific event because it is subscribing all events!"},
        {"an all-event key cannot be removed from one event",
         {{Step::SubscribeAll, 'A', 0, "all"}, {Step::RemoveFromEvent, 'A', 1}},
         {"1:all", "2:all"},
         "Unable to unsubscribe a subscriber from a specific event because it is subscribing all events!"},
        {"removing an all-event key by itself removes it", {{Step::SubscribeAll, 'A', 0, "all"}, {Step::Remove, 'A'}}, {}},
        {"removing a key drops every event it subscribed to",
         {{Step::SubscribeEvent, 'A', 1, "A"}, {Step::SubscribeEvent, 'A', 2, "A"}, {Step::SubscribeEvent, 'B', 2, "B"}, {Step::Remove, 'A'}},
         {"2:B"}},
        {"removing a key from one event keeps its others",
         {{Step::SubscribeEvent, 'A', 1, "A"}, {Step::SubscribeEvent, 'A', 2, "A"}, {Step::RemoveFromEvent, 'A', 1}},
         {"2:A"}},
        {"a key removed from its only event can subscribe to every event afterwards",
         {{Step::SubscribeEvent, 'A', 1, "one"}, {Step::RemoveFromEvent, 'A', 1}, {Step::SubscribeAll, 'A', 0, "all"}},
         {"1:all", "2:all"}},
    };
    for (const RuleCase& rule : cases) {
        SCOPED_TRACE(rule.name);
        EventDispatcher<int, std::string> dispatcher;
        LogCapture log;
        for (const Step& step : rule.steps) {
            switch (step.kind) {
                case Step::SubscribeAll: dispatcher.AddSubscriber(Recorder(step.tag), Key(step.key)); break;
                case Step::SubscribeEvent: dispatcher.AddSubscriber(step.evt, Recorder(step.tag), Key(step.key)); break;
                case Step::Remove: dispatcher.RemoveSubscriber(Key(step.key)); break;
                case Step::RemoveFromEvent: dispatcher.RemoveSubscriber(step.evt, Key(step.key)); break;
            }
        }
        dispatcher.Publish(1);
        dispatcher.Publish(2);
        EXPECT_EQ(calls.Take(), rule.expected);
        if (!rule.expectedLog.empty()) {
            ASSERT_EQ(log.Lines().size(), 1u) << "exactly the refusal is logged";
            EXPECT_EQ(log.Lines().front().text, rule.expectedLog);
        }
    }
}

struct Listener {
    void OnEvent(const int& evt, const std::string& value) { calls->Add(std::to_string(evt) + ":" + value); }
    CallLog* calls;
};

TEST_F(EventDispatcherTest, SubscriptionsWithoutAnExplicitKeyAreRemovedByTheirCallback) {
    EventDispatcher<int, std::string> dispatcher;
    Listener listener{&calls};
    const SubscriberKey lambdaKey = dispatcher.AddSubscriber(Recorder("lambda"));
    dispatcher.AddSubscriber(&listener, &Listener::OnEvent, ThreadPreference::CurrentThread);
    dispatcher.AddSubscriber(&listener, &Listener::OnEvent, ThreadPreference::CurrentThread);  // the same subscriber
    dispatcher.Publish(1, "x");
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"1:lambda", "1:x"}));

    dispatcher.RemoveSubscriber(lambdaKey);
    dispatcher.Publish(2, "y");
    EXPECT_EQ(calls.Take(), std::vector<std::string>{"2:y"});

    dispatcher.RemoveSubscriber(&listener, &Listener::OnEvent);
    dispatcher.Publish(3, "z");
    EXPECT_TRUE(calls.Take().empty());
}

TEST_F(EventDispatcherTest, AFailingSubscriberIsLoggedAndTheOthersStillReceiveTheEvent) {
    EventDispatcher<int, std::string> dispatcher;
    LogCapture log;
    dispatcher.AddSubscriber(Recorder("before"), Key('A'), ThreadPreference::CurrentThread);
    dispatcher.AddSubscriber([](const int&, const std::string&) { throw std::runtime_error("subscriber broke"); }, Key('B'),
                             ThreadPreference::CurrentThread);
    dispatcher.AddSubscriber([](const int&, const std::string&) { throw std::runtime_error("main-thread subscriber broke"); },
                             Key('C'), ThreadPreference::MainThread);
    dispatcher.AddSubscriber(Recorder("unknown"), Key('D'), static_cast<ThreadPreference>(7));
    dispatcher.AddSubscriber(Recorder("after"), Key('E'), ThreadPreference::CurrentThread);

    EXPECT_NO_THROW(dispatcher.Publish(1));
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"1:before", "1:after"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "subscriber broke"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "main-thread subscriber broke"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unexpected ThreadPreference value: 7"));
}

TEST_F(EventDispatcherTest, APublishWithoutArgumentsDeliversItsOwnArrayOfOneEmptyValue) {
    EventDispatcher<> dispatcher;
    std::vector<const ObjectArray*> arrays;
    std::vector<std::size_t> sizes;
    dispatcher.AddSubscriber([&](const std::string&, const ObjectArray& args) {
        arrays.push_back(&args);
        sizes.push_back(args.size());
        EXPECT_FALSE(args.front().has_value());
    });
    dispatcher.AddSubscriber([&](const std::string&, const ObjectArray& args) { arrays.push_back(&args); });
    // Published from a worker, both publishes wait in the queue at once, each with its array.
    std::thread([&] {
        dispatcher.Publish("first");
        dispatcher.Publish("second");
    }).join();
    player.StepFrames(1);
    ASSERT_EQ(arrays.size(), 4u);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(arrays[0], arrays[1]) << "the subscribers of one publish share its array";
    EXPECT_NE(arrays[0], arrays[2]) << "another publish has an array of its own";

    EventDispatcher<> scores;
    std::vector<int> received;
    scores.AddSubscriber("scores", [&](const std::string&, const ObjectArray& args) {
        for (const std::any& value : args) received.push_back(std::any_cast<int>(value));
    });
    scores.Publish("scores", {5, 8});
    EXPECT_EQ(received, (std::vector<int>{5, 8}));
}

TEST_F(EventDispatcherTest, ANestedPublishReachesAllItsSubscribersBeforeTheOuterOneGoesOn) {
    EventDispatcher<int, std::string> dispatcher;
    dispatcher.AddSubscriber(
        [&](const int& evt, const std::string&) {
            calls.Add("first:" + std::to_string(evt));
            if (evt == 1) dispatcher.Publish(2);
        },
        Key('A'));
    dispatcher.AddSubscriber([&](const int& evt, const std::string&) { calls.Add("second:" + std::to_string(evt)); }, Key('B'));
    dispatcher.Publish(1);
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"first:1", "first:2", "second:2", "second:1"}));
}

TEST_F(EventDispatcherTest, ChangesMadeDuringAPublishTakeEffectWithTheNextOne) {
    EventDispatcher<int, std::string> dispatcher;
    dispatcher.AddSubscriber(
        [&](const int&, const std::string&) {
            calls.Add("A");
            dispatcher.RemoveSubscriber(Key('B'));
            dispatcher.AddSubscriber(Recorder("C"), Key('C'));
        },
        Key('A'));
    dispatcher.AddSubscriber(Recorder("B"), Key('B'));
    dispatcher.Publish(1);
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"A", "1:B"})) << "the running publish keeps its snapshot";
    dispatcher.Publish(2);
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"A", "2:C"}));
}

TEST_F(EventDispatcherTest, AWorkerPublishDeliversOnTheMainThreadInSnapshotOrderWithTheValuesPublished) {
    EventDispatcher<int, std::string, int> dispatcher;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> offMainThread{0};
    auto record = [&](std::string tag) {
        return [&, tag](const int& evt, const std::string& text, const int& number) {
            if (std::this_thread::get_id() != mainThread) ++offMainThread;
            calls.Add(tag + ":" + std::to_string(evt) + ":" + text + ":" + std::to_string(number));
        };
    };
    dispatcher.AddSubscriber(record("all"), Key('Z'));
    dispatcher.AddSubscriber(1, record("one"), Key('A'));
    dispatcher.AddSubscriber(1, record("inline"), Key('B'), ThreadPreference::CurrentThread);
    dispatcher.AddSubscriber(1, record("none"), Key('C'), ThreadPreference::None);

    std::thread worker([&] {
        dispatcher.Publish(1, "loot", 3);
        dispatcher.Publish(1);  // trailing values default
    });
    worker.join();
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"inline:1:loot:3", "inline:1::0"})) << "only CurrentThread runs on the worker";
    EXPECT_EQ(offMainThread.load(), 2);

    player.StepFrames(1);
    EXPECT_EQ(calls.Take(), (std::vector<std::string>{"one:1:loot:3", "none:1:loot:3", "all:1:loot:3", "one:1::0", "none:1::0",
                                                       "all:1::0"}));
    EXPECT_EQ(offMainThread.load(), 2);
}

struct Owner : Engine::Component {};

TEST_F(EventDispatcherTest, ASubscriberOfADestroyedObjectIsSkippedButStaysSubscribed) {
    EventDispatcher<int, std::string> dispatcher;
    Engine::Object& object = Engine::Object::Create("Owner");
    Owner& owner = object.AddComponent<Owner>();
    const SubscriberKey ownerKey = SubscriberKey::Of(owner);
    dispatcher.AddSubscriber(Recorder("owner"), ownerKey);
    Engine::Object::Destroy(&object);
    player.StepFrames(1);
    std::thread worker([&] { dispatcher.Publish(1); });
    worker.join();
    player.StepFrames(1);
    dispatcher.Publish(2);
    EXPECT_TRUE(calls.Take().empty());

    // The key is still subscribed: subscribing it to one event is still refused.
    LogCapture log;
    dispatcher.AddSubscriber(3, Recorder("again"), ownerKey);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Unable to subscribe a subscriber for a specific event"));
}

TEST_F(EventDispatcherTest, ThreadsMaySubscribeRemoveAndPublishAtOnce) {
    EventDispatcher<int, int> dispatcher;
    std::atomic<int> inlineDeliveries{0};
    std::atomic<int> mainThreadDeliveries{0};
    constexpr int Threads = 4;
    constexpr int Rounds = 200;
    std::vector<int> owners(Threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([&, t] {
            const SubscriberKey own = SubscriberKey::Of(&owners[t]);
            for (int round = 0; round < Rounds; ++round) {
                dispatcher.AddSubscriber(t, [&](const int&, const int&) { ++inlineDeliveries; }, own, ThreadPreference::CurrentThread);
                dispatcher.AddSubscriber([&](const int&, const int&) { ++mainThreadDeliveries; }, SubscriberKey::Of(&owners[t], 1));
                dispatcher.Publish(t, round);
                dispatcher.RemoveSubscriber(t, own);
                dispatcher.RemoveSubscriber(SubscriberKey::Of(&owners[t], 1));
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(inlineDeliveries.load(), Threads * Rounds) << "each thread's own subscription sees each of its publishes";
    player.StepFrames(1);
    EXPECT_GE(mainThreadDeliveries.load(), Threads * Rounds);
}

}  // namespace
