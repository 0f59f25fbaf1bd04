#pragma once

#include <functional>

namespace Velmora::Core {

// One state of an FSMObject: its key and up to four callbacks, each given the owner's target.
template <class T, class K>
struct FSMState {
    using Function = std::function<void(T&)>;

    K key{};
    Function onEnter;
    Function onExec;
    Function onFixedExec;
    Function onExit;
};

}  // namespace Velmora::Core
