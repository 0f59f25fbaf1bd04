/*
 * Checks the order in which a state machine runs its callbacks, by letting each one append a line
 * to a list in its target. The first test covers plain switches, a missing key and removal of the
 * current state, the second a switch made from inside a callback.
 */
#include "foundation/state/FSMObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Core {
namespace {

enum class Key { None, A, B, C };

struct Owner {
    std::vector<std::string> calls;
};

// The machine keeps a pointer to owner, so owner has to outlive it. State B has no fixed callback,
// which makes FixedUpdate() in B record nothing.
FSMObject<Owner*, Key> Machine(Owner& owner) {
    FSMObject<Owner*, Key> machine;
    machine.Target = &owner;
    const auto record = [](const char* text) { return [text](Owner*& target) { target->calls.push_back(text); }; };
    machine.AddState(Key::A, record("enter A"), record("exec A"), record("fixed A"), record("exit A"));
    machine.AddState(Key::B, record("enter B"), record("exec B"), nullptr, record("exit B"));
    return machine;
}

TEST(FSMObject, SwitchOrderUnknownKeyAndRemovedCurrentState) {
    Owner owner;
    auto machine = Machine(owner);
    machine.SetState(Key::A);
    machine.SetState(Key::B);
    EXPECT_EQ(machine.State(), Key::B);
    EXPECT_EQ(machine.PrevState(), Key::A);
    // B is still current here. Its callbacks stay in force after the removal, so Update() records
    // "exec B" and leaving records "exit B".
    machine.RemoveState(Key::B);
    machine.Update();
    machine.FixedUpdate();
    // C was never added: B's exit runs, the machine ends in None, and the next Update() records
    // nothing.
    machine.SetState(Key::C);
    machine.Update();
    EXPECT_EQ(machine.State(), Key::None);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"enter A", "exit A", "enter B", "exec B", "exit B"}));
    // A is already present, and a second state under the same key is refused.
    EXPECT_THROW(machine.AddState(Key::A, nullptr, nullptr, nullptr, nullptr), std::invalid_argument);
}

TEST(FSMObject, ASwitchFromAnEnterCallbackNestsAtOnce) {
    Owner owner;
    FSMObject<Owner*, Key> machine;
    machine.Target = &owner;
    machine.SetState(Key::A);  // before any state: the empty state
    machine.AddState(Key::A, [&machine](Owner*& target) {
        target->calls.push_back("enter A");
        // Runs A's exit and B's enter while A's enter is still on the stack. The outer switch must
        // not set the state back to A when it resumes.
        machine.SetState(Key::B);
    }, nullptr, nullptr, [](Owner*& target) { target->calls.push_back("exit A"); });
    machine.AddState(Key::B, [](Owner*& target) { target->calls.push_back("enter B"); }, nullptr, nullptr, nullptr);
    machine.SetState(Key::A);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
    EXPECT_EQ(machine.State(), Key::B);
}

}  // namespace
}  // namespace Velmora::Core
