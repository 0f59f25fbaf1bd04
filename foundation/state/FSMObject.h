#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "foundation/state/FSMState.h"

namespace Velmora::Core {

// A small keyed state machine an owner embeds and drives (Update each frame, FixedUpdate each
// fixed step). Assigning State switches at once: the old state's exit, then the new one's
// enter; an unknown key gives the empty state (default key, no callbacks). There is no guard: a
// callback that assigns State starts a nested switch there and then. Copies share one state
// table. Main thread.
template <class T, class K>
class FSMObject {
public:
    using Function = typename FSMState<T, K>::Function;

    T Target{};

    const K& State() const { return state.key; }
    void SetState(const K& value) {
        prevState = state;
        // Called through copies: a callback that switches again replaces the states it came from.
        if (const Function onExit = prevState.onExit) onExit(Target);
        // A state switched to before any AddState finds an empty table.
        const auto found = states ? states->find(value) : decltype(states->end()){};
        if (states && found != states->end()) {
            state = found->second;
            if (const Function onEnter = state.onEnter) onEnter(Target);
        } else {
            state = FSMState<T, K>{};
        }
    }
    const K& PrevState() const { return prevState.key; }

    // A key already in the table throws std::invalid_argument.
    void AddState(const K& key, Function onEnter, Function onExec, Function onFixedExec, Function onExit) {
        if (!states) states = std::make_shared<std::map<K, FSMState<T, K>>>();
        const bool added = states->emplace(key, FSMState<T, K>{key, std::move(onEnter), std::move(onExec), std::move(onFixedExec), std::move(onExit)}).second;
        if (!added) throw std::invalid_argument("FSMObject.AddState: the key is already in the table");
    }
    // The current state is a copy: removing its key leaves it running until the next switch.
    void RemoveState(const K& key) {
        if (states) states->erase(key);
    }

    void Update() {
        if (const Function onExec = state.onExec) onExec(Target);
    }
    void FixedUpdate() {
        if (const Function onFixedExec = state.onFixedExec) onFixedExec(Target);
    }

private:
    std::shared_ptr<std::map<K, FSMState<T, K>>> states;
    FSMState<T, K> state;
    FSMState<T, K> prevState;
};

}  // namespace Velmora::Core
