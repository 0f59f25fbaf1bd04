#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/events/ConstraintTypedEventDispatcher.h"
#include "foundation/events/GlobalEventDispatcher.h"
#include "foundation/events/TypedEventDispatcher.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using Engine::SubscriberKey;
using Velmora::Core::ConstraintTypedEventDispatcher;
using Velmora::Core::GlobalEventDispatcher;
using Velmora::Core::TypedEventDispatcher;
using Velmora::Core::Testing::FoundationPlayer;

struct Reward {
    int coins = 0;
};
struct BigReward : Reward {
    int gems = 0;
};
struct Shape {
    virtual ~Shape() = default;
};
struct Square : Shape {};
struct Unrelated {};

template <class Dispatcher, class T>
concept CanPublish = requires(Dispatcher& dispatcher, const T& payload) { dispatcher.template Publish<T>(payload); };

class TypedEventDispatcherTest : public ::testing::Test {
protected:
    FoundationPlayer player;
    int owner = 0;
    std::vector<std::string> received;
};

struct RemovalCase {
    const char* name;
    bool withKey;
    std::function<void(TypedEventDispatcher&, const SubscriberKey&)> remove;
    bool stillReceives;
};

TEST_F(TypedEventDispatcherTest, ASubscriptionIsRemovedByItsKeyOrOnlyByRemovingEveryone) {
    const std::vector<RemovalCase> cases = {
        {"keyed, removed from its type", true, [](TypedEventDispatcher& d, const SubscriberKey& k) { d.RemoveSubscriber<Reward>(k); }, false},
        {"keyed, removed from every type", true, [](TypedEventDispatcher& d, const SubscriberKey& k) { d.RemoveSubscriber(k); }, false},
        {"keyed, removed from another type", true, [](TypedEventDispatcher& d, const SubscriberKey& k) { d.RemoveSubscriber<BigReward>(k); },
         true},
        {"keyless, removed by an empty key", false, [](TypedEventDispatcher& d, const SubscriberKey& k) { d.RemoveSubscriber(k); }, true},
        {"keyless, removed with everyone", false, [](TypedEventDispatcher& d, const SubscriberKey&) { d.RemoveAllSubscribers(); }, false},
    };
    for (const RemovalCase& removal : cases) {
        SCOPED_TRACE(removal.name);
        TypedEventDispatcher dispatcher;
        const SubscriberKey key = removal.withKey ? SubscriberKey::Of(&owner) : SubscriberKey{};
        int deliveries = 0;
        dispatcher.AddSubscriber<Reward>([&](const Reward&) { ++deliveries; }, key);
        removal.remove(dispatcher, key);
        dispatcher.Publish(Reward{3});
        EXPECT_EQ(deliveries, removal.stillReceives ? 1 : 0);
    }
}

TEST_F(TypedEventDispatcherTest, APayloadReachesOnlySubscribersOfItsOwnType) {
    TypedEventDispatcher dispatcher;
    dispatcher.AddSubscriber<Reward>([&](const Reward& reward) { received.push_back("reward " + std::to_string(reward.coins)); });
    dispatcher.AddSubscriber<BigReward>([&](const BigReward& reward) { received.push_back("big " + std::to_string(reward.gems)); });
    dispatcher.Publish(BigReward{{1}, 2});
    dispatcher.Publish(Reward{5});
    dispatcher.Publish(Unrelated{});
    EXPECT_EQ(received, (std::vector<std::string>{"big 2", "reward 5"}));
}

TEST_F(TypedEventDispatcherTest, APayloadPublishedThroughItsBaseReachesOnlySubscribersOfItsRunTimeType) {
    TypedEventDispatcher dispatcher;
    int shapes = 0;
    const Square* seen = nullptr;
    dispatcher.AddSubscriber<Shape>([&](const Shape&) { ++shapes; });
    dispatcher.AddSubscriber<Square>([&](const Square& square) { seen = &square; });
    const Square square;
    const Shape& asShape = square;
    dispatcher.Publish<Shape>(asShape);
    EXPECT_EQ(shapes, 0);
    EXPECT_EQ(seen, &square) << "on the main thread the object itself is delivered";

    // A worker's delivery would outlive the call, and the payload cannot be copied as its own type.
    bool refused = false;
    std::thread worker([&] {
        try {
            dispatcher.Publish<Shape>(asShape);
        } catch (const std::invalid_argument&) {
            refused = true;
        }
    });
    worker.join();
    player.StepFrames(1);
    EXPECT_TRUE(refused);
    EXPECT_EQ(shapes, 0);
}

TEST_F(TypedEventDispatcherTest, AWorkerPublishIsDeliveredInTheNextDrainInSubscriptionOrder) {
    TypedEventDispatcher dispatcher;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMainThread = true;
    for (const char* name : {"first", "second", "third"}) {
        dispatcher.AddSubscriber<Reward>([&, name](const Reward& reward) {
            allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
            received.push_back(std::string(name) + " " + std::to_string(reward.coins));
        });
    }
    std::thread worker([&] {
        Reward reward{7};
        dispatcher.Publish(reward);
        reward.coins = 8;  // the published copy is what is delivered
    });
    worker.join();
    EXPECT_TRUE(received.empty());
    player.StepFrames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"first 7", "second 7", "third 7"}));
    EXPECT_TRUE(allOnMainThread);
}

TEST_F(TypedEventDispatcherTest, TheConstrainedBusTakesOnlyTypesOfItsBase) {
    static_assert(CanPublish<ConstraintTypedEventDispatcher<Reward>, BigReward>);
    static_assert(CanPublish<ConstraintTypedEventDispatcher<Reward>, Reward>);
    static_assert(!CanPublish<ConstraintTypedEventDispatcher<Reward>, Unrelated>);
    ConstraintTypedEventDispatcher<Reward> dispatcher;
    dispatcher.AddSubscriber<BigReward>([&](const BigReward& reward) { received.push_back(std::to_string(reward.gems)); },
                                        SubscriberKey::Of(&owner));
    dispatcher.Publish(BigReward{{0}, 4});
    dispatcher.RemoveSubscriber<BigReward>(SubscriberKey::Of(&owner));
    dispatcher.Publish(BigReward{{0}, 5});
    EXPECT_EQ(received, std::vector<std::string>{"4"});
}

TEST(GlobalEventDispatcherTest, ForwardsToOneBusThatStartsEmptyWithEveryRuntime) {
    int owner = 0;
    std::vector<int> received;
    auto record = [&](const Reward& reward) { received.push_back(reward.coins); };
    {
        FoundationPlayer player;
        GlobalEventDispatcher::AddSubscriber<Reward>(record, SubscriberKey::Of(&owner));
        GlobalEventDispatcher::Publish(Reward{1});
        GlobalEventDispatcher::RemoveSubscriber<Reward>(SubscriberKey::Of(&owner));
        GlobalEventDispatcher::Publish(Reward{2});
        GlobalEventDispatcher::AddSubscriber<Reward>(record, SubscriberKey::Of(&owner));
        GlobalEventDispatcher::Publish(Reward{3});
    }
    FoundationPlayer nextRuntime;
    GlobalEventDispatcher::Publish(Reward{4});
    EXPECT_EQ(received, (std::vector<int>{1, 3}));
}

}  // namespace
