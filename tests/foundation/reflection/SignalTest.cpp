#include "foundation/reflection/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/messaging/MessageTable.h"
#include "foundation/reflection/GenericParameters.h"
#include "tests/support/HeadlessPlayer.h"

namespace Velmora::Core {
namespace {

std::vector<std::string> calls;

// Records each delivery; a test may hook an action into the next one.
class Receiver : public Engine::Component {
public:
    std::string label;
    std::function<void()> onPing;

    void Ping() {
        calls.push_back(label);
        if (auto action = std::exchange(onPing, nullptr)) action();
    }
    void Value(float value) { calls.push_back(label + "=" + std::to_string(static_cast<int>(value))); }
};

class SignalTest : public ::testing::Test {
protected:
    SignalTest() {
        calls.clear();
        Engine::MessageTable::Register<Receiver>("Ping", &Receiver::Ping);
        Engine::MessageTable::Register<Receiver, float>("Value", "System.Single", &Receiver::Value);
        player.Boot();
    }

    Receiver& Make(const std::string& label) {
        Receiver& receiver = Engine::Object::Create(label).AddComponent<Receiver>();
        receiver.label = label;
        return receiver;
    }

    Stonewake::Testing::HeadlessPlayer player;
};

TEST_F(SignalTest, InvokesTargetsInOrderAndPassesOverMissingOnes) {
    Signal signal = Signal::CreateVoid();
    Receiver& a = Make("a");
    Receiver& b = Make("b");
    signal.AddTarget(&a.GetObject(), "Ping");
    signal.AddTarget(&b.GetObject(), "Missing");
    signal.AddTarget(&b.GetObject(), "Ping");
    signal.AddTarget(&a.GetObject(), "Ping");
    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    Signal valued = Signal::Create<float>();
    EXPECT_EQ(valued.ArgType(), "System.Single");
    valued.AddTarget(&a.GetObject(), "Value");
    valued.Invoke(std::any(7.0f));
    EXPECT_EQ(calls.back(), "a=7");
}

TEST_F(SignalTest, ChangesDuringAWalkWaitUntilItIsOver) {
    Signal signal = Signal::CreateVoid();
    Receiver& a = Make("a");
    Receiver& b = Make("b");
    Receiver& c = Make("c");
    signal.AddTarget(&a.GetObject(), "Ping");
    signal.AddTarget(&b.GetObject(), "Ping");
    // a removes b twice and adds c: b still hears this walk, c does not; b is removed once.
    a.onPing = [&] {
        signal.RemoveTarget(&b.GetObject(), "Ping");
        signal.RemoveTarget(&b.GetObject());
        signal.AddTarget(&c.GetObject(), "Ping");
    };
    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(signal.Targets().size(), 3u);

    calls.clear();
    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(SignalTest, NestedInvokeAndRemoveAllDuringAWalk) {
    Signal signal = Signal::CreateVoid();
    Receiver& a = Make("a");
    Receiver& b = Make("b");
    signal.AddTarget(&a.GetObject(), "Ping");
    signal.AddTarget(&b.GetObject(), "Ping");
    a.onPing = [&] {
        signal.RemoveTarget(&a.GetObject());
        signal.Invoke();  // the inner walk removes nothing either
        signal.RemoveAllTargets();
    };
    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b", "b"}));
    calls.clear();
    signal.Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(signal.Targets().empty());
}

TEST_F(SignalTest, DestroyedTargetsStayListedAndAreSkipped) {
    Signal signal = Signal::CreateVoid();
    Receiver& a = Make("a");
    signal.AddTarget(&a.GetObject(), "Ping");
    Engine::Object::Destroy(&a.GetObject());
    player.StepFrames(1);
    signal.Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(signal.Targets().size(), 1u);
}

TEST_F(SignalTest, CheckedAddRefusesUndeclaredMethods) {
    Signal::SetCheckTargets(true);
    Signal signal = Signal::Create<float>();
    Receiver& a = Make("a");
    signal.AddTarget(&a.GetObject(), "Ping");  // takes no argument
    signal.AddTarget(&a.GetObject(), "Value");
    Signal::SetCheckTargets(false);
    ASSERT_EQ(signal.Targets().size(), 1u);
    EXPECT_EQ(signal.Targets()[0].method, "Value");
}

TEST(GenericParameters, KeysCloneAndUpdate) {
    GenericParameters bag;
    bag.AddParameter("", 1);
    bag.AddParameter("k", 1);
    bag.AddParameter("k", 2);
    EXPECT_EQ(std::any_cast<int>(bag.TryGetParamterValue("", 9)), 9);
    EXPECT_EQ(std::any_cast<int>(bag.TryGetParamterValue("k", 9)), 2);
    EXPECT_EQ(std::any_cast<int>(bag.TryGetParamterValue("absent", 9)), 9);

    GenericParameters clone = bag.GetParametersClone();
    clone.AddParameter("new", 3);
    EXPECT_FALSE(bag.TryGetParamterValue("new").has_value());

    GenericParameters update;
    update.AddParameter("k", 5);
    update.AddParameter("other", 6);
    clone.UpdateParameters(update);
    EXPECT_EQ(std::any_cast<int>(clone.TryGetParamterValue("k")), 5);
    EXPECT_EQ(std::any_cast<int>(clone.TryGetParamterValue("new")), 3);
}

}  // namespace
}  // namespace Velmora::Core
