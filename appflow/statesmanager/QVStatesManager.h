#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "appflow/statesmanager/IQVStatesInstantiator.h"
#include "appflow/statesmanager/QVState.h"
#include "appflow/statesmanager/QVStatesManagerSetup.h"
#include "appflow/statesmanager/StateEventArgs.h"
#include "engine/core/Component.h"
#include "engine/events/SubscriberKey.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/events/EventDispatcher.h"

namespace Velmora::StatesManager {

// The application state machine: a component on a persistent object that takes queued
// transition requests one at a time and steps once per frame. A request taken in frame N exits
// the active state in N, enters the new one in N + 1 at the earliest and makes it active in
// N + 2 at the earliest; with no active state the entry starts in N and is active in N + 1.
// Enter and exit listeners run inline in the step, listeners of every state before those of the
// state's own type. A state whose work faults or is cancelled stops the machine (Failure, logged
// as an error with the state's name) until TransitionImmediatelyTo. Main thread only: a request
// from another thread is refused with an error. Misuse throws std::logic_error (or
// std::invalid_argument for a null argument) with the messages below.
class QVStatesManager final : public Engine::Component {
public:
    enum class InternalStates : int32_t { Idle = 0, ExitingState = 1, EnteringState = 2, Failure = 3 };
    // The key under which listeners of every state are kept.
    struct NullObject {};

    using StateListener = std::function<void(const StateEventArgs&, QVStatesManager* const&)>;
    using StateInstantiatedAction = std::function<void(const std::shared_ptr<QVState>&)>;

    QVStatesManager() = default;
    QVStatesManager(const QVStatesManager&) = delete;
    ~QVStatesManager() override;

    // Not for method injection: the boot calls it once; a second call only warns.
    void Initialize(std::shared_ptr<IQVStatesInstantiator> instantiator, std::shared_ptr<QVStatesManagerSetup> setup);

    template <class T>
    void TransitionTo(std::function<void(const std::shared_ptr<T>&)> stateInstantiatedAction = {}) {
        TransitionTo(typeid(T), Typed<T>(std::move(stateInstantiatedAction)));
    }
    void TransitionTo(std::type_index stateType, StateInstantiatedAction stateInstantiatedAction = {});

    template <class T>
    void TransitionImmediatelyTo(std::function<void(const std::shared_ptr<T>&)> stateInstantiatedAction = {}) {
        TransitionImmediatelyTo(typeid(T), Typed<T>(std::move(stateInstantiatedAction)));
    }
    void TransitionImmediatelyTo(std::type_index stateType, StateInstantiatedAction stateInstantiatedAction = {});

    // Queue (or jump), then wait for T to be entered; null when the token cancels the wait.
    template <class T>
    Engine::Task<std::shared_ptr<T>> TransitionToAsync(std::function<void(const std::shared_ptr<T>&)> stateInstantiatedAction = {},
                                                       Engine::CancellationToken cancellationToken = {}) {
        TransitionTo<T>(std::move(stateInstantiatedAction));
        co_return co_await NullWhenCancelled(WaitForEnterState<T>(cancellationToken));
    }
    template <class T>
    Engine::Task<std::shared_ptr<T>> TransitionImmediatelyToAsync(
        std::function<void(const std::shared_ptr<T>&)> stateInstantiatedAction = {}, Engine::CancellationToken cancellationToken = {}) {
        TransitionImmediatelyTo<T>(std::move(stateInstantiatedAction));
        co_return co_await NullWhenCancelled(WaitForEnterState<T>(cancellationToken));
    }

    // The popped type, or none when the history is empty.
    std::optional<std::type_index> TransitionToPrevious();

    // Complete with the T instance once it has been entered (at once when T is active) or, for
    // exits, once the state after it is active; cancelled by the token.
    template <class T>
    Engine::Task<std::shared_ptr<T>> WaitForEnterState(Engine::CancellationToken cancellationToken = {}) {
        co_return std::static_pointer_cast<T>(co_await WaitForState(typeid(T), true, cancellationToken));
    }
    template <class T>
    Engine::Task<std::shared_ptr<T>> WaitForExitState(Engine::CancellationToken cancellationToken = {}) {
        co_return std::static_pointer_cast<T>(co_await WaitForState(typeid(T), false, cancellationToken));
    }

    template <class T>
    bool HasState() const {
        return HasState(typeid(T));
    }
    bool HasState(std::type_index stateType) const;
    const std::shared_ptr<QVState>& GetActiveState() const { return activeState; }
    std::optional<std::type_index> ActiveStateType() const;
    std::optional<std::type_index> GetPreviousStateType() const;
    int GetTransitionsQueueCount() const { return static_cast<int>(transitionQueue.size()); }
    void Clear() { transitionQueue.clear(); }

    InternalStates InternalState() const { return internalState; }
    bool LogFrame = true;

    // Listeners, keyed by the returned key (the given one, or a new one when none is given);
    // adding a key again replaces its callback.
    template <class T>
    Engine::SubscriberKey AddEnterEventListener(StateListener callback, Engine::SubscriberKey key = {}) {
        return AddListener(enterHandlers, typeid(T), std::move(callback), key);
    }
    Engine::SubscriberKey AddEnterEventListener(std::type_index stateType, StateListener callback, Engine::SubscriberKey key = {}) {
        return AddListener(enterHandlers, stateType, std::move(callback), key);
    }
    Engine::SubscriberKey AddEnterEventListener(StateListener callback, Engine::SubscriberKey key = {}) {
        return AddListener(enterHandlers, typeid(NullObject), std::move(callback), key);
    }
    template <class T>
    Engine::SubscriberKey AddExitEventListener(StateListener callback, Engine::SubscriberKey key = {}) {
        return AddListener(exitHandlers, typeid(T), std::move(callback), key);
    }
    Engine::SubscriberKey AddExitEventListener(std::type_index stateType, StateListener callback, Engine::SubscriberKey key = {}) {
        return AddListener(exitHandlers, stateType, std::move(callback), key);
    }
    Engine::SubscriberKey AddExitEventListener(StateListener callback, Engine::SubscriberKey key = {}) {
        return AddListener(exitHandlers, typeid(NullObject), std::move(callback), key);
    }
    // target->method as a listener, keyed by the pair; a dead engine object is skipped.
    template <class T, class Target>
    void AddEnterEventListener(Target* target, void (Target::*method)(const StateEventArgs&, QVStatesManager*)) {
        AddListener(enterHandlers, typeid(T), Bind(target, method), Engine::SubscriberKey::ForMethod(target, method));
    }
    template <class T, class Target>
    void AddExitEventListener(Target* target, void (Target::*method)(const StateEventArgs&, QVStatesManager*)) {
        AddListener(exitHandlers, typeid(T), Bind(target, method), Engine::SubscriberKey::ForMethod(target, method));
    }

    template <class T>
    void RemoveEnterEventListener(const Engine::SubscriberKey& key) {
        RemoveListener(enterHandlers, typeid(T), &key);
    }
    void RemoveEnterEventListener(std::type_index stateType, const Engine::SubscriberKey& key) { RemoveListener(enterHandlers, stateType, &key); }
    void RemoveEnterEventListener(const Engine::SubscriberKey& key) { RemoveListener(enterHandlers, typeid(NullObject), &key); }
    // Every enter listener of T.
    template <class T>
    void RemoveEnterEventListener() {
        RemoveListener(enterHandlers, typeid(T), nullptr);
    }
    template <class T, class Target>
    void RemoveEnterEventListener(Target* target, void (Target::*method)(const StateEventArgs&, QVStatesManager*)) {
        RemoveEnterEventListener<T>(Engine::SubscriberKey::ForMethod(target, method));
    }
    template <class T>
    void RemoveExitEventListener(const Engine::SubscriberKey& key) {
        RemoveListener(exitHandlers, typeid(T), &key);
    }
    void RemoveExitEventListener(std::type_index stateType, const Engine::SubscriberKey& key) { RemoveListener(exitHandlers, stateType, &key); }
    void RemoveExitEventListener(const Engine::SubscriberKey& key) { RemoveListener(exitHandlers, typeid(NullObject), &key); }
    template <class T>
    void RemoveExitEventListener() {
        RemoveListener(exitHandlers, typeid(T), nullptr);
    }
    template <class T, class Target>
    void RemoveExitEventListener(Target* target, void (Target::*method)(const StateEventArgs&, QVStatesManager*)) {
        RemoveExitEventListener<T>(Engine::SubscriberKey::ForMethod(target, method));
    }
    void RemoveAllListeners();

    void Update() override;
    void OnDestroy() override;

private:
    using Dispatcher = Core::EventDispatcher<StateEventArgs, QVStatesManager*>;
    using HandlerMap = std::unordered_map<std::type_index, std::unique_ptr<Dispatcher>>;

    struct StateObject {
        std::type_index StateType;
        StateInstantiatedAction EnteringStateAction;
    };

    template <class T>
    static StateInstantiatedAction Typed(std::function<void(const std::shared_ptr<T>&)> action) {
        if (!action) return {};
        return [action = std::move(action)](const std::shared_ptr<QVState>& state) { action(std::static_pointer_cast<T>(state)); };
    }
    template <class Target>
    static StateListener Bind(Target* target, void (Target::*method)(const StateEventArgs&, QVStatesManager*)) {
        return [target, method](const StateEventArgs& args, QVStatesManager* const& manager) { (target->*method)(args, manager); };
    }
    template <class T>
    static Engine::Task<std::shared_ptr<T>> NullWhenCancelled(Engine::Task<std::shared_ptr<T>> wait) {
        try {
            co_return co_await std::move(wait);
        } catch (const Engine::TaskCancelledException&) {
            co_return nullptr;
        }
    }

    Engine::Task<std::shared_ptr<QVState>> WaitForState(std::type_index stateType, bool entering, Engine::CancellationToken token);

    void SetInternalState(InternalStates state);
    bool RefuseOffMainThread(const char* operation) const;
    const QVStateType& CheckedRegistered(std::type_index stateType) const;
    void RunNextTransition();
    bool CreateState(const StateObject& request);
    void ExitActiveState();
    void StartEntering();
    bool PendingWorkSucceeded();
    void Notify(HandlerMap& handlers, const std::shared_ptr<QVState>& state);
    Engine::SubscriberKey AddListener(HandlerMap& handlers, std::type_index stateType, StateListener callback, Engine::SubscriberKey key);
    void RemoveListener(HandlerMap& handlers, std::type_index stateType, const Engine::SubscriberKey* key);
    std::string NameOf(std::type_index stateType) const;
    void Warn(std::string_view message) const;
    void Fail(std::string_view message) const;
    void Release();

    std::shared_ptr<QVStatesManagerSetup> setup;
    std::shared_ptr<IQVStatesInstantiator> instantiator;
    bool initialized = false;
    std::string logPrefix;
    std::deque<StateObject> transitionQueue;
    std::vector<std::type_index> transitionHistory;
    std::shared_ptr<QVState> activeState;
    std::shared_ptr<QVState> enteringState;
    std::optional<Engine::Task<void>> pendingTask;
    std::unordered_map<std::type_index, std::shared_ptr<QVState>> cachedStates;
    HandlerMap enterHandlers;
    HandlerMap exitHandlers;
    InternalStates internalState = InternalStates::Idle;
    bool movingInHistory = false;
};

}  // namespace Velmora::StatesManager
