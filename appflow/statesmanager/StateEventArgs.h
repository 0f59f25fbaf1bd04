#pragma once

#include <compare>
#include <memory>

namespace Velmora::StatesManager {

class QVState;

// What a state listener is told: the state that starts entering or exiting.
struct StateEventArgs {
    std::shared_ptr<QVState> State;

    friend auto operator<=>(const StateEventArgs&, const StateEventArgs&) = default;
};

}  // namespace Velmora::StatesManager
