/*
 * Drives a states manager frame by frame and compares a journal of state and listener calls with
 * the frames they are expected in. The fixture builds a manager, a setup with three registered
 * states and an instantiator whose states can be told to wait, throw or not appear. States,
 * listeners and the stepping helper write to one shared journal, so its line order is the order of
 * events. A test adjusts the instantiator, starts the machine, then alternates requests with
 * steps, because queued requests are taken up as frames pass. The last test swaps the scripted
 * instantiator for a dependency container.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "appflow/statesmanager/IQVStatesInstantiator.h"
#include "appflow/statesmanager/QVState.h"
#include "appflow/statesmanager/QVStatesContainerInstantiator.h"
#include "appflow/statesmanager/QVStatesContainerManagerSetup.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "appflow/statesmanager/QVStatesManagerSetup.h"
#include "engine/core/Object.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/DelayFrames.h"
#include "engine/time/Time.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using namespace Velmora::StatesManager;
using Velmora::Core::Testing::FoundationPlayer;
using Velmora::Core::Testing::LogCapture;

// What happened in which frame, counted from the frame the test calls 1.
struct Journal {
    int64_t firstFrame = 0;
    std::vector<std::string> lines;
    // If Start runs at frame count 10, firstFrame is 11, and a note taken at count 12 is written
    // as frame 2 (12 - 11 + 1).
    void Note(const std::string& what) { lines.push_back(fmt::format("{0} {1}", Engine::Time::FrameCount() - firstFrame + 1, what)); }
};

// A state that notes its work; its entry waits enterFrames frames, or throws.
template <class Self>
struct JournalState : QVState {
    JournalState(Engine::Ref<QVStatesManager> manager, Journal& journal_)
        : QVState(std::move(manager), Engine::ShortTypeName<Self>()), journal(journal_) {}
    // The note comes before the throw or the wait, so the journal shows when an entry began, not
    // when it finished. As the body is a coroutine, the exception goes to the task's promise
    // instead of straight out of the call.
    Engine::Task<void> OnStateEnter() override {
        journal.Note(std::string(ClassName()) + " enter");
        if (throwOnEnter) throw std::runtime_error("no road");
        if (enterFrames > 0) co_await Engine::DelayFrames(enterFrames);
    }
    Engine::Task<void> OnStateExit() override {
        journal.Note(std::string(ClassName()) + " exit");
        // Without co_return the body would not be a coroutine and would end without returning a
        // Task.
        co_return;
    }
    Journal& journal;
    int enterFrames = 0;
    bool throwOnEnter = false;
};

struct StateA : JournalState<StateA> {
    // Registration errors use this full name, while transition messages use the short one; the
    // misuse test expects both.
    static constexpr std::string_view TypeFullName = "Velmora.Tests.StateA";
    using JournalState::JournalState;
};
struct StateB : JournalState<StateB> {
    static constexpr std::string_view TypeFullName = "Velmora.Tests.StateB";
    using JournalState::JournalState;
};
struct StateC : JournalState<StateC> {
    static constexpr std::string_view TypeFullName = "Velmora.Tests.StateC";
    using JournalState::JournalState;
};

// Makes the test states; a type can be told to make nothing, wait or fault.
struct ScriptedInstantiator : IQVStatesInstantiator {
    std::shared_ptr<QVState> Instantiate(std::type_index type) override {
        ++made;
        if (type == typeid(StateA)) return Configure(std::make_shared<StateA>(manager, journal), type);
        if (type == typeid(StateB)) return Configure(std::make_shared<StateB>(manager, journal), type);
        if (type == typeid(StateC) && !nothingForC) return Configure(std::make_shared<StateC>(manager, journal), type);
        return nullptr;
    }
    template <class T>
    std::shared_ptr<QVState> Configure(std::shared_ptr<T> state, std::type_index type) {
        // operator[] inserts 0 for a type that no test configured, so such a state enters without
        // waiting.
        state->enterFrames = enterFrames[type];
        state->throwOnEnter = faultOn == type;
        return state;
    }
    // Filled in by the fixture's constructor body, since the instantiator exists before the
    // manager does. Each state gets a copy when it is made, so this has to be set before the first
    // one is.
    Engine::Ref<QVStatesManager> manager;
    Journal& journal;
    std::map<std::type_index, int> enterFrames;
    std::type_index faultOn = typeid(void);
    bool nothingForC = false;
    int made = 0;
    explicit ScriptedInstantiator(Journal& journal_) : journal(journal_) {}
};

class QVStatesManagerTest : public ::testing::Test {
protected:
    QVStatesManagerTest() : instantiator(std::make_shared<ScriptedInstantiator>(journal)) {
        manager = &Engine::Object::Create("MainStatesManager").AddComponent<QVStatesManager>();
        instantiator->manager = manager;
        // StateA is the initial state, and StateB alone keeps its instance after exit; the caching
        // test relies on that difference.
        setup->RegisterState<StateA>(true, QVStatesCachingMode::DiscardInstanceAfterExit);
        setup->RegisterState<StateB>(false, QVStatesCachingMode::KeepInstanceAfterExit);
        setup->RegisterState<StateC>(false, QVStatesCachingMode::DiscardInstanceAfterExit);
        manager->AddEnterEventListener([this](const StateEventArgs& args, QVStatesManager*) {
            journal.Note("any enters " + std::string(args.State->ClassName()));
        });
        manager->AddExitEventListener([this](const StateEventArgs& args, QVStatesManager*) {
            journal.Note("any exits " + std::string(args.State->ClassName()));
        });
        manager->AddEnterEventListener<StateB>([this](const StateEventArgs&, QVStatesManager*) { journal.Note("B's listener enters"); });
        manager->AddExitEventListener<StateA>([this](const StateEventArgs&, QVStatesManager*) { journal.Note("A's listener exits"); });
    }

    // Initialises the machine (which queues A) and lets the frame after this one be frame 1.
    void Start() {
        // Initialize queues the request without entering the state, and no frame runs before the
        // next line, so the entry of StateA falls in frame 1.
        manager->Initialize(instantiator, setup);
        journal.firstFrame = Engine::Time::FrameCount() + 1;
    }
    // Steps frames, noting each frame's active state when it changes.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            player.StepFrames(1);
            // Read after the frame has run, so an active line follows that frame's enter and exit
            // lines. The old state stays active while it exits and the next one enters; otherwise
            // the expected journals would hold an "active none" line in between.
            const auto& active = manager->GetActiveState();
            const std::string now = active ? std::string(active->ClassName()) : "none";
            if (now != lastActive) journal.Note("active " + now);
            lastActive = now;
        }
    }

    FoundationPlayer player;
    Journal journal;
    std::shared_ptr<ScriptedInstantiator> instantiator;
    std::shared_ptr<QVStatesManagerSetup> setup = std::make_shared<QVStatesManagerSetup>();
    QVStatesManager* manager = nullptr;
    std::string lastActive = "none";
};

using Lines = std::vector<std::string>;

struct Unregistered {};

// Both requests are queued after frame 2, and six more frames are just enough: 3 to 5 for A to B,
// 6 to 8 for B to A. A state's own method runs before the listeners, and a missing, extra or
// reordered event fails the comparison.
TEST_F(QVStatesManagerTest, TransitionsFollowTheFrameTimingWithAndWithoutAnActiveState) {
    Start();
    Step(2);
    manager->TransitionTo<StateB>();
    manager->TransitionTo<StateA>();
    Step(6);
    const Lines expected = {
        // No active state: entry in the frame the request is taken, active in the next.
        "1 StateA enter", "1 any enters StateA", "2 active StateA",
        // With one: exit in N, entry in N + 1, active in N + 2, next request in N + 3.
        "3 StateA exit", "3 any exits StateA", "3 A's listener exits",
        "4 StateB enter", "4 any enters StateB", "4 B's listener enters", "5 active StateB",
        "6 StateB exit", "6 any exits StateB", "7 StateA enter", "7 any enters StateA", "8 active StateA",
    };
    EXPECT_EQ(journal.lines, expected);
}

// The wait of 3 begins in frame 4, so B is active in 8, C's request is taken in 9 and C is active
// in 11: nine steps after frame 2. The enter listeners are told in frame 4, when the entry starts,
// not when it ends.
TEST_F(QVStatesManagerTest, AnEntryThatWaitsDelaysActivationAndTheNextRequest) {
    instantiator->enterFrames[typeid(StateB)] = 3;
    Start();
    Step(2);
    manager->TransitionTo<StateB>();
    manager->TransitionTo<StateC>();
    Step(9);
    const Lines expected = {
        "1 StateA enter", "1 any enters StateA", "2 active StateA",
        "3 StateA exit", "3 any exits StateA", "3 A's listener exits",
        "4 StateB enter", "4 any enters StateB", "4 B's listener enters",
        // The entry ends in frame 7's continuations; the step sees it in frame 8.
        "8 active StateB",
        "9 StateB exit", "9 any exits StateB", "10 StateC enter", "10 any enters StateC", "11 active StateC",
    };
    EXPECT_EQ(journal.lines, expected);
}

TEST_F(QVStatesManagerTest, ARequestForTheActiveTypeOnlyWarns) {
    LogCapture log;
    Start();
    Step(2);
    // Drops the start-up lines. lastActive still says StateA, so the steps below add no active
    // line unless the state really changes.
    journal.lines.clear();
    manager->TransitionTo<StateA>();
    Step(3);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "StateA is already active. Transition ignored."));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[QVStatesManager (MainStatesManager) (Frame: "));
}

TEST_F(QVStatesManagerTest, CachingKeepsOrDiscardsTheInstance) {
    Start();
    std::vector<int> createdB;
    std::vector<int> createdA;
    // Ids are stored instead of the shared pointers, because a stored pointer would keep a
    // discarded state alive.
    auto noteB = [&](const std::shared_ptr<StateB>& state) { createdB.push_back(state->InstanceId()); };
    auto noteA = [&](const std::shared_ptr<StateA>& state) { createdA.push_back(state->InstanceId()); };
    Step(2);
    manager->TransitionTo<StateB>(noteB);
    Step(3);
    // Holding this pointer keeps the first B alive, so the comparison below cannot match a new
    // object at a reused address.
    const auto firstB = manager->GetActiveState();
    manager->TransitionTo<StateA>(noteA);
    manager->TransitionTo<StateB>(noteB);
    Step(6);
    EXPECT_EQ(manager->GetActiveState(), firstB) << "kept instance reused";
    EXPECT_EQ(createdB.size(), 1u) << "no callback for a reused instance";
    manager->TransitionTo<StateA>(noteA);
    Step(3);
    // The A made at start had no callback, so the two ids come from the two later requests for A.
    ASSERT_EQ(createdA.size(), 2u);
    EXPECT_NE(createdA[0], createdA[1]) << "a discarded state comes back as a new instance";
}

TEST_F(QVStatesManagerTest, AFaultedEntryStopsTheMachineWithAnErrorNamingTheState) {
    LogCapture log;
    instantiator->faultOn = typeid(StateB);
    Start();
    Step(2);
    manager->TransitionTo<StateB>();
    // Waits behind B, whose entry throws in frame 4. The remaining steps do not take it from the
    // queue, as the machine stays in Failure.
    manager->TransitionTo<StateC>();
    Step(5);
    EXPECT_EQ(manager->InternalState(), QVStatesManager::InternalStates::Failure);
    EXPECT_EQ(manager->GetTransitionsQueueCount(), 1) << "later requests stay queued";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "StateB failed while entering: no road"));
    // An immediate transition works from Failure too: C is active after one step, without a new
    // Initialize.
    manager->TransitionImmediatelyTo<StateC>();
    Step(1);
    EXPECT_EQ(manager->ActiveStateType(), std::type_index(typeid(StateC)));
}

TEST_F(QVStatesManagerTest, AnInstantiatorThatMakesNothingIsAnError) {
    LogCapture log;
    instantiator->nothingForC = true;
    Start();
    Step(2);
    manager->TransitionTo<StateC>();
    Step(2);
    EXPECT_EQ(manager->InternalState(), QVStatesManager::InternalStates::Failure);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't create StateC: the instantiator returned no state."));
    // The failed request does not take the active state away, although the machine has stopped.
    EXPECT_EQ(manager->ActiveStateType(), std::type_index(typeid(StateA)));
}

TEST_F(QVStatesManagerTest, MisuseThrowsItsMessages) {
    // A call that throws nothing yields its own text, so a missing exception fails the comparison.
    auto message = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "nothing thrown";
    };
    EXPECT_EQ(message([&] { manager->TransitionTo<StateA>(); }), "Manager not initialized.");
    EXPECT_EQ(message([&] { manager->Initialize(nullptr, setup); }), "Can't initialize: instantiator is null.");
    EXPECT_EQ(message([&] { manager->Initialize(instantiator, nullptr); }), "Can't initialize: setup is null.");
    EXPECT_EQ(message([&] { setup->RegisterState<StateA>(); }), "Velmora.Tests.StateA was already registered for this or other QVStatesManager.");
    auto other = std::make_shared<QVStatesManagerSetup>();
    // Registration is recorded per setup: StateA is already in the fixture's setup and still
    // registers in this separate one.
    other->RegisterState<StateA>(true);
    EXPECT_EQ(message([&] { other->RegisterState<StateB>(true); }),
              "Velmora.Tests.StateA was already set as the initial state. Can't set more than one.");
    Start();
    auto& second = Engine::Object::Create("Second").AddComponent<QVStatesManager>();
    EXPECT_EQ(message([&] { second.Initialize(instantiator, setup); }), "Can't initialize: setup was used to initialize another manager.");
    EXPECT_EQ(message([&] { manager->TransitionTo(typeid(Unregistered)); }), "Can't transition to non registered state Unregistered.");

    LogCapture log;
    // A repeated call on the same manager warns instead of throwing. No frame has run since Start,
    // so the queue still holds the single request for StateA.
    manager->Initialize(instantiator, setup);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Already initialized. Ignored."));
    EXPECT_EQ(manager->GetTransitionsQueueCount(), 1) << "the first initialisation's queue stays";
}

TEST_F(QVStatesManagerTest, ARequestFromAnotherThreadIsRefused) {
    LogCapture log;
    Start();
    // The join makes the call finish before the queue is read. An exception leaving the thread's
    // function would end the process, so the refusal has to be a log entry and not a throw.
    std::thread([&] { manager->TransitionTo<StateB>(); }).join();
    EXPECT_EQ(manager->GetTransitionsQueueCount(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "TransitionTo was called off the main thread. Refused."));
}

TEST_F(QVStatesManagerTest, HistoryAndQueriesTrackTheRoad) {
    Start();
    Step(2);
    manager->TransitionTo<StateB>();
    // A queued state counts for HasState, while StateC, registered but not requested, does not
    // count at the end.
    EXPECT_TRUE(manager->HasState<StateB>()) << "queued";
    Step(3);
    EXPECT_EQ(manager->GetPreviousStateType(), std::type_index(typeid(StateA)));
    // Returns the type it is heading for. Going back uses up the history entry and does not record
    // B; if it did, repeated calls would bounce between A and B.
    EXPECT_EQ(manager->TransitionToPrevious(), std::type_index(typeid(StateA)));
    Step(3);
    EXPECT_EQ(manager->ActiveStateType(), std::type_index(typeid(StateA)));
    EXPECT_EQ(manager->GetPreviousStateType(), std::nullopt) << "leaving the state reached by moving back pushes nothing";
    EXPECT_FALSE(manager->HasState<StateC>());
}

TEST_F(QVStatesManagerTest, WaitsCompleteWithTheStateOrAsCancelled) {
    Start();
    Step(2);
    auto activeWait = manager->WaitForEnterState<StateA>();
    ASSERT_TRUE(activeWait.IsCompletedSuccessfully()) << "the active type completes at once";
    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // An already cancelled token wins over the active state: the same wait without a token
    // completed at once above.
    EXPECT_TRUE(manager->WaitForEnterState<StateA>(cancelled.Token()).IsCancelled());

    auto enterB = manager->WaitForEnterState<StateB>();
    auto exitA = manager->WaitForExitState<StateA>();
    Engine::CancellationTokenSource early;
    auto transition = manager->TransitionToAsync<StateB>({}, early.Token());
    // Cancelling before a frame runs ends the wait, not the request. Unlike WaitForEnterState,
    // which gives a cancelled task, this one completes successfully with a null result.
    early.Cancel();
    Step(6);
    ASSERT_TRUE(enterB.IsCompletedSuccessfully());
    EXPECT_EQ(enterB.Result(), manager->GetActiveState());
    ASSERT_TRUE(exitA.IsCompletedSuccessfully());
    EXPECT_EQ(exitA.Result()->ClassName(), "StateA");
    ASSERT_TRUE(transition.IsCompletedSuccessfully());
    EXPECT_EQ(transition.Result(), nullptr) << "a cancelled wait gives none";
    EXPECT_EQ(manager->ActiveStateType(), std::type_index(typeid(StateB))) << "and the transition still happens";
}

// The game's setup: states bound in a container and resolved from it.
struct ContainerState : QVState {
    static constexpr std::string_view TypeFullName = "Velmora.Tests.ContainerState";
    explicit ContainerState(Engine::Ref<QVStatesManager> manager) : QVState(std::move(manager), "ContainerState") {}
    // Looks the manager up when the state is made, so the manager must be bound before the first
    // Instantiate call, though not before the type is registered.
    static std::shared_ptr<ContainerState> Create(Engine::DiContainer& container) {
        return std::make_shared<ContainerState>(container.ResolveSceneObject<QVStatesManager>());
    }
};

TEST(QVStatesContainerTest, StatesComeFromTheContainerAsNewObjects) {
    FoundationPlayer player;
    auto container = std::make_shared<Engine::DiContainer>();
    auto setup = std::make_shared<QVStatesContainerManagerSetup>(container);
    // Registering with this setup also makes the type resolvable; nothing else here binds
    // ContainerState.
    setup->RegisterState<ContainerState>(true, QVStatesCachingMode::DiscardInstanceAfterExit);
    auto& manager = Engine::Object::Create("MainStatesManager").AddComponent<QVStatesManager>();
    container->BindSceneObject<QVStatesManager>(manager);
    QVStatesContainerInstantiator instantiator(container);
    const auto first = instantiator.Instantiate(typeid(ContainerState));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(instantiator.Instantiate(typeid(ContainerState)), first) << "transient";
    LogCapture log;
    EXPECT_EQ(instantiator.Instantiate(typeid(int)), nullptr);
    manager.Initialize(std::make_shared<QVStatesContainerInstantiator>(container), setup);
    // One frame for the entry and one for becoming active, as there is no earlier state to exit.
    player.StepFrames(2);
    EXPECT_EQ(manager.ActiveStateType(), std::type_index(typeid(ContainerState)));
}

}  // namespace
