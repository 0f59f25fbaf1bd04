#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

struct Listener {
    std::vector<int>* calls;
    int id;
    void OnValue(int value) { calls->push_back(id * 100 + value); }
    void Other(int value) { calls->push_back(-(id * 100 + value)); }
};

TEST(Event, MethodSubscriptionHasIdentity) {
    std::vector<int> calls;
    Listener a{&calls, 1};
    Listener b{&calls, 2};
    Engine::Event<int> event;
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);  // same pair: ignored
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::Other);  // same object, other method: a new subscription
    event.Raise(5);
    EXPECT_EQ(calls, (std::vector<int>{105, 205, -105}));

    calls.clear();
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(6);
    EXPECT_EQ(calls, (std::vector<int>{206, -106}));
    EXPECT_EQ(event.SubscriberCount(), 2);
}

TEST(Event, RaiseDeliversTheSnapshotTakenWhenItBegan) {
    std::vector<std::string> calls;
    Engine::Event<> event;
    int tagA = 0, tagB = 0, tagC = 0;
    event.Subscribe(Engine::SubscriberKey::Of(&tagA), [&] {
        calls.push_back("a");
        // Both changes affect only later raises.
        event.Unsubscribe(Engine::SubscriberKey::Of(&tagB));
        event.Subscribe(Engine::SubscriberKey::Of(&tagC), [&] { calls.push_back("c"); });
    });
    event.Subscribe(Engine::SubscriberKey::Of(&tagB), [&] { calls.push_back("b"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST(Event, NestedRaiseSeesTheCurrentList) {
    std::vector<std::string> calls;
    Engine::Event<int> event;
    int tagA = 0, tagB = 0;
    event.Subscribe(Engine::SubscriberKey::Of(&tagA), [&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            event.Unsubscribe(Engine::SubscriberKey::Of(&tagB));
            event.Raise(1);
        }
    });
    event.Subscribe(Engine::SubscriberKey::Of(&tagB), [&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b0"}));
}

TEST(Event, SubscriberOfADestroyedObjectIsSkippedAndDropped) {
    Stonewake::Testing::HeadlessPlayer player;
    player.Boot();
    struct Hearer : Engine::Component {
        int heard = 0;
        void Hear() { ++heard; }
    };
    Engine::Event<> event;
    Engine::Object& object = Engine::Object::Create("hearer");
    Hearer& hearer = object.AddComponent<Hearer>();
    event.Subscribe(&hearer, &Hearer::Hear);
    event.Raise();
    EXPECT_EQ(hearer.heard, 1);

    Engine::Object::Destroy(&object);
    player.StepFrames(1);
    event.Raise();  // would touch freed memory if the dead subscriber were called
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, CopyOfAnEventHasNoSubscribers) {
    int calls = 0;
    Engine::Event<> original;
    original.Subscribe(Engine::SubscriberKey::Of(&calls), [&] { ++calls; });
    Engine::Event<> copy = original;
    copy.Raise();
    EXPECT_EQ(calls, 0);
    original.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
