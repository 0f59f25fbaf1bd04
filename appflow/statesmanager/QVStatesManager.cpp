/*
 * Runs a queue of state changes as a small machine that Update advances one step per call: idle,
 * exiting the old state, entering the new one, idle again. TransitionTo only queues a request;
 * TransitionImmediatelyTo drops the queue and starts entering at once. The exit or entry work in
 * progress sits in pendingTask, and a fault or cancellation there, or a state that cannot be made,
 * puts the machine in Failure. Initialize must come before any transition, and transitions are
 * accepted on the main thread only.
 */
#include "appflow/statesmanager/QVStatesManager.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/di/DiTypeName.h"
#include "engine/tasks/DelayFrames.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/time/Time.h"
#include "foundation/logging/Debug.h"

namespace Velmora::StatesManager {

namespace {

// Setups that initialised a manager still alive: a setup serves one manager at a time. Each
// manager takes its setup out when it goes, so the list never outlives its managers' runtime.
struct UsedSetups {
    std::mutex mutex;
    // Bare addresses, used only for comparison and never dereferenced.
    std::vector<const QVStatesManagerSetup*> setups;
};

UsedSetups& usedSetups() {
    static UsedSetups used;
    return used;
}

// Typeid on a reference to a polymorphic object gives its dynamic type, which is what the
// registry, the cache and the listener maps are keyed by.
std::type_index TypeOf(const QVState& state) { return typeid(state); }

// An exception_ptr can only be read by rethrowing it. A null pointer, or an exception not derived
// from std::exception, falls through to the fixed text.
std::string FaultMessage(const std::exception_ptr& fault) {
    try {
        if (fault) std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown error";
}

Engine::Task<void> CompleteWhenIdle(Engine::Ref<QVStatesManager> self, Engine::TaskCompletionSource<std::shared_ptr<QVState>> source,
                                    std::shared_ptr<QVState> state, Engine::CancellationToken token) {
    // The listener runs inside the step that changes the machine's state: look from the next frame on.
    co_await Engine::NextFrame();
    // Three things end the wait: the manager is gone, the machine is idle, or the caller
    // cancelled. The lambda refers to this coroutine's own parameters, which live in its frame
    // until the wait is over.
    co_await Engine::WaitUntil([&] {
        return !self || self->InternalState() == QVStatesManager::InternalStates::Idle || token.IsCancellationRequested();
    });
    // The wait does not tell which condition ended it, so the manager and the token are tested
    // again.
    if (self && !token.IsCancellationRequested()) {
        source.TrySetResult(std::move(state));
    } else {
        source.TrySetCanceled();
    }
}

}  // namespace

QVStatesManager::~QVStatesManager() { Release(); }

void QVStatesManager::OnDestroy() { Release(); }

// Reached from OnDestroy and again from the destructor, so it has to bear a second call: by then
// setup is null and its list entry is already gone.
void QVStatesManager::Release() {
    if (setup) {
        UsedSetups& used = usedSetups();
        std::lock_guard lock(used.mutex);
        // Must come before setup.reset(): a later setup could be allocated at the same address and
        // would be refused as already used.
        std::erase(used.setups, setup.get());
    }
    setup.reset();
    instantiator.reset();
    transitionQueue.clear();
    transitionHistory.clear();
    cachedStates.clear();
    pendingTask.reset();
    RemoveAllListeners();
}

void QVStatesManager::Initialize(std::shared_ptr<IQVStatesInstantiator> instantiator_, std::shared_ptr<QVStatesManagerSetup> setup_) {
    if (initialized) {
        Warn("Already initialized. Ignored.");
        return;
    }
    if (!instantiator_) throw std::invalid_argument("Can't initialize: instantiator is null.");
    if (!setup_) throw std::invalid_argument("Can't initialize: setup is null.");
    {
        UsedSetups& used = usedSetups();
        std::lock_guard lock(used.mutex);
        if (std::ranges::find(used.setups, setup_.get()) != used.setups.end()) {
            // Thrown before any member is assigned, so this manager stays uninitialised and can be
            // given another setup.
            throw std::logic_error("Can't initialize: setup was used to initialize another manager.");
        }
        used.setups.push_back(setup_.get());
    }
    setup = std::move(setup_);
    instantiator = std::move(instantiator_);
    // The bracket is left open here; Warn and Fail close it after the optional frame number.
    logPrefix = "[QVStatesManager (" + GetObject().Name() + ") ";
    // Set before the initial transition, because CheckedRegistered refuses an uninitialised
    // manager.
    initialized = true;
    // Only queued: the initial state is created by a later Update. Without one the machine idles
    // until a transition is requested.
    if (const auto& initial = setup->InitialStateType()) TransitionTo(initial->Type);
}

bool QVStatesManager::RefuseOffMainThread(const char* operation) const {
    if (Engine::TaskScheduler::IsMainThread()) return false;
    // A callback from a worker must hand itself to the main thread first; the machine is not locked.
    Debug::LogError(fmt::format("{0}] {1} was called off the main thread. Refused.", logPrefix.empty() ? "[QVStatesManager " : logPrefix,
                                operation));
    return true;
}

// Throws rather than returns null, so callers can check first and change the machine only
// afterwards.
const QVStateType& QVStatesManager::CheckedRegistered(std::type_index stateType) const {
    if (!initialized) throw std::logic_error("Manager not initialized.");
    const QVStateType* registered = setup->Find(stateType);
    if (registered == nullptr || !setup->Registry().contains(stateType)) {
        throw std::logic_error("Can't transition to non registered state " + std::string(NameOf(stateType)) + ".");
    }
    return *registered;
}

void QVStatesManager::TransitionTo(std::type_index stateType, StateInstantiatedAction stateInstantiatedAction) {
    if (RefuseOffMainThread("TransitionTo")) return;
    CheckedRegistered(stateType);
    // Requests run in order and duplicates are kept. With A active, queuing B then A enters B and
    // then A again; queuing A alone is dropped with a warning when its turn comes.
    transitionQueue.push_back(StateObject{stateType, std::move(stateInstantiatedAction)});
}

// The one way out of Failure, since it sets the machine back to Idle itself. The type is checked
// first, so an unregistered state throws while the queue and the active state are still untouched.
void QVStatesManager::TransitionImmediatelyTo(std::type_index stateType, StateInstantiatedAction stateInstantiatedAction) {
    if (RefuseOffMainThread("TransitionImmediatelyTo")) return;
    CheckedRegistered(stateType);
    transitionQueue.clear();
    if (activeState) {
        // Not awaited, no listeners, no history: the jump leaves the old state behind.
        activeState->InternalOnStateExit().Forget();
        activeState.reset();
    }
    // The abandoned work's result must not be taken for that of the new state.
    pendingTask.reset();
    internalState = InternalStates::Idle;
    if (CreateState(StateObject{stateType, std::move(stateInstantiatedAction)})) StartEntering();
}

// After A, B, C the history is A, B. This call takes B out and returns it, and movingInHistory
// keeps C from being added when it exits, so the next call leads to A instead of bouncing back to
// C. The result is the requested type; the move itself waits in the queue.
std::optional<std::type_index> QVStatesManager::TransitionToPrevious() {
    if (transitionHistory.empty()) return std::nullopt;
    const std::type_index previous = transitionHistory.back();
    transitionHistory.pop_back();
    movingInHistory = true;
    TransitionTo(previous);
    return previous;
}

// True also for a state that is still being entered or only queued, so it does not mean the state
// is active now.
bool QVStatesManager::HasState(std::type_index stateType) const {
    if (activeState && TypeOf(*activeState) == stateType) return true;
    if (enteringState && TypeOf(*enteringState) == stateType) return true;
    return std::ranges::any_of(transitionQueue, [&](const StateObject& request) { return request.StateType == stateType; });
}

// In a queued transition the old state stays the active one until the new state's entry work has
// succeeded.
std::optional<std::type_index> QVStatesManager::ActiveStateType() const {
    if (!activeState) return std::nullopt;
    return TypeOf(*activeState);
}

std::optional<std::type_index> QVStatesManager::GetPreviousStateType() const {
    if (transitionHistory.empty()) return std::nullopt;
    return transitionHistory.back();
}

// Listeners run before internalState changes. An enter listener therefore still sees ExitingState,
// or Idle when there was no state to exit, which is why CompleteWhenIdle lets a frame pass before
// it looks.
void QVStatesManager::SetInternalState(InternalStates state) {
    if (state == InternalStates::ExitingState) Notify(exitHandlers, activeState);
    if (state == InternalStates::EnteringState) Notify(enterHandlers, enteringState);
    internalState = state;
}

// One step per call, even when the work completes at once: the first call starts the exit, the
// second the entry, the third makes the state active, and the next queued request starts on the
// fourth.
void QVStatesManager::Update() {
    if (!initialized) return;
    switch (internalState) {
        case InternalStates::Idle:
            if (!transitionQueue.empty()) RunNextTransition();
            return;
        case InternalStates::ExitingState:
            if (PendingWorkSucceeded()) StartEntering();
            return;
        case InternalStates::EnteringState:
            if (PendingWorkSucceeded()) {
                activeState = std::move(enteringState);
                enteringState.reset();
                internalState = InternalStates::Idle;
            }
            return;
        // Queued requests stay where they are and are not run.
        case InternalStates::Failure:
            return;
    }
}

void QVStatesManager::RunNextTransition() {
    StateObject request = std::move(transitionQueue.front());
    // Removed before it is tried, so a request that is ignored or fails is not repeated.
    transitionQueue.pop_front();
    if (activeState && TypeOf(*activeState) == request.StateType) {
        Warn(fmt::format("{0} is already active. Transition ignored.", NameOf(request.StateType)));
        return;
    }
    // The new state is made before the old one exits, so when creation fails the old state is
    // still active and has run no exit work.
    if (!CreateState(request)) return;
    if (activeState) {
        ExitActiveState();
    } else {
        StartEntering();
    }
}

// Leaves the state to enter in enteringState and returns true, or puts the machine in Failure and
// returns false.
bool QVStatesManager::CreateState(const StateObject& request) {
    enteringState.reset();
    const auto registration = setup->Registry().find(request.StateType);
    const bool keep = registration != setup->Registry().end() &&
                      registration->second.CachingMode == QVStatesCachingMode::KeepInstanceAfterExit;
    if (keep) {
        if (const auto cached = cachedStates.find(request.StateType); cached != cachedStates.end()) {
            // A reused instance skips the request's EnteringStateAction, which runs only for a
            // newly made one.
            enteringState = cached->second;
            return true;
        }
    }
    std::shared_ptr<QVState> made;
    try {
        made = instantiator->Instantiate(request.StateType);
    } catch (...) {
        Fail(fmt::format("Can't create {0}: {1}", NameOf(request.StateType), FaultMessage(std::current_exception())));
        // Fail only logs, so the machine has to be stopped separately.
        internalState = InternalStates::Failure;
        return false;
    }
    if (!made) {
        // Entering nothing would leave the machine without a state and the app without a road.
        Fail(fmt::format("Can't create {0}: the instantiator returned no state.", NameOf(request.StateType)));
        internalState = InternalStates::Failure;
        return false;
    }
    enteringState = made;
    cachedStates[request.StateType] = made;
    // Runs before InternalOnStateEnter is called, so the requester can prepare the new instance
    // for its entry work.
    if (request.EnteringStateAction) request.EnteringStateAction(made);
    return true;
}

void QVStatesManager::ExitActiveState() {
    pendingTask = activeState->InternalOnStateExit();
    // Read before the listeners run, because one that calls TransitionImmediatelyTo resets
    // activeState.
    const std::type_index exiting = TypeOf(*activeState);
    SetInternalState(InternalStates::ExitingState);
    if (!movingInHistory) transitionHistory.push_back(exiting);
    movingInHistory = false;
}

void QVStatesManager::StartEntering() {
    pendingTask = enteringState->InternalOnStateEnter();
    SetInternalState(InternalStates::EnteringState);
}

// False means either still running or just failed; internalState tells them apart. Having no
// pending work counts as success.
bool QVStatesManager::PendingWorkSucceeded() {
    if (!pendingTask || pendingTask->IsCompletedSuccessfully()) return true;
    if (!pendingTask->IsCompleted()) return false;
    // Picked from internalState, so the message must be built before that becomes Failure.
    const std::shared_ptr<QVState>& state = internalState == InternalStates::ExitingState ? activeState : enteringState;
    const char* step = internalState == InternalStates::ExitingState ? "exiting" : "entering";
    const std::string name = state ? std::string(state->ClassName()) : std::string("state");
    if (pendingTask->IsCancelled()) {
        Fail(fmt::format("{0} was cancelled while {1}. The machine stops.", name, step));
    } else {
        Fail(fmt::format("{0} failed while {1}: {2}. The machine stops.", name, step, FaultMessage(pendingTask->Exception())));
    }
    pendingTask.reset();
    internalState = InternalStates::Failure;
    return false;
}

void QVStatesManager::Notify(HandlerMap& handlers, const std::shared_ptr<QVState>& state) {
    if (!state) return;
    const StateEventArgs args{state};
    QVStatesManager* self = this;
    // Listeners under NullObject hear about every state and are called before those of the state's
    // own type. The match is on the exact type, so a listener for a base class is not told of
    // derived states.
    if (const auto everyState = handlers.find(typeid(NullObject)); everyState != handlers.end()) everyState->second->Publish(args, self);
    if (const auto own = handlers.find(TypeOf(*state)); own != handlers.end()) own->second->Publish(args, self);
}

Engine::SubscriberKey QVStatesManager::AddListener(HandlerMap& handlers, std::type_index stateType, StateListener callback,
                                                   Engine::SubscriberKey key) {
    std::unique_ptr<Dispatcher>& dispatcher = handlers[stateType];
    // The map's operator[] adds a null pointer for a new type, which has to be filled before use.
    if (!dispatcher) dispatcher = std::make_unique<Dispatcher>();
    return dispatcher->AddSubscriber(std::move(callback), key, Core::ThreadPreference::MainThread);
}

// A null key removes every listener of the type. The emptied dispatcher stays in the map, so a
// listener that unsubscribes while being called does not destroy the dispatcher calling it.
void QVStatesManager::RemoveListener(HandlerMap& handlers, std::type_index stateType, const Engine::SubscriberKey* key) {
    const auto found = handlers.find(stateType);
    if (found == handlers.end()) return;
    if (key != nullptr) {
        found->second->RemoveSubscriber(*key);
    } else {
        found->second->RemoveAllSubscribers();
    }
}

void QVStatesManager::RemoveAllListeners() {
    for (auto& [type, dispatcher] : enterHandlers) dispatcher->RemoveAllSubscribers();
    for (auto& [type, dispatcher] : exitHandlers) dispatcher->RemoveAllSubscribers();
}

Engine::Task<std::shared_ptr<QVState>> QVStatesManager::WaitForState(std::type_index stateType, bool entering,
                                                                     Engine::CancellationToken token) {
    if (token.IsCancellationRequested()) throw Engine::TaskCancelledException();
    // Waiting to enter a state that is already active ends at once; waiting for an exit needs an
    // exit that is still to come.
    if (entering && activeState && TypeOf(*activeState) == stateType) co_return activeState;
    Engine::TaskCompletionSource<std::shared_ptr<QVState>> source;
    // Lives in the coroutine's frame, so cancelling the token ends the wait below even if the
    // state never comes.
    Engine::CancellationRegistration registration = token.Register([source]() mutable { source.TrySetCanceled(); });
    // The listener needs its own key to unsubscribe, but AddListener returns the key only after
    // taking the listener. The shared object lets it be filled in afterwards.
    auto key = std::make_shared<Engine::SubscriberKey>();
    HandlerMap& handlers = entering ? enterHandlers : exitHandlers;
    Engine::Ref<QVStatesManager> self(this);
    *key = AddListener(handlers, stateType, [self, source, key, token, entering, stateType](const StateEventArgs& args, QVStatesManager* const& manager) {
        // The listener removes itself on its first event, so one wait is served by one transition.
        if (entering) {
            manager->RemoveEnterEventListener(stateType, *key);
        } else {
            manager->RemoveExitEventListener(stateType, *key);
        }
        // A listener cannot await, so the rest of the wait runs as a separate task that completes
        // the source.
        CompleteWhenIdle(self, source, args.State, token).Forget();
    }, {});
    co_return co_await source.GetTask();
}

std::string QVStatesManager::NameOf(std::type_index stateType) const {
    if (setup) {
        if (const QVStateType* registered = setup->Find(stateType)) return std::string(registered->ClassName);
    }
    // An unregistered type has no declared name: its class name is the last part of the C++ one.
    const std::string full = Engine::DemangledTypeName(stateType);
    // For example Game::States::Menu has its last separator at index 12, and the name starts two
    // further on, giving Menu. A name without a separator is used whole.
    const auto separator = full.rfind("::");
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

void QVStatesManager::Warn(std::string_view message) const {
    // For an object named App at frame 42 the line begins [QVStatesManager (App) (Frame: 42)] and
    // the message follows.
    const std::string frame = LogFrame ? fmt::format("(Frame: {0})] ", Engine::Time::FrameCount()) : std::string("] ");
    Debug::LogWarning(logPrefix + frame + std::string(message));
}

// Writes an error and changes nothing else; callers set Failure themselves.
void QVStatesManager::Fail(std::string_view message) const {
    const std::string frame = LogFrame ? fmt::format("(Frame: {0})] ", Engine::Time::FrameCount()) : std::string("] ");
    Debug::LogError(logPrefix + frame + std::string(message));
}

}  // namespace Velmora::StatesManager
