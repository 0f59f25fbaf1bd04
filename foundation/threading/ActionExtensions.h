#pragma once

#include <functional>
#include <utility>

#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora::Core {

// Shorthands that run an action on the main thread (at once when already there); the forms with
// values capture the action and its values together now.
class ActionExtensions {
public:
    static void InvokeOnMainThread(std::function<void()> action) { ThreadDispatcher::Invoke(std::move(action), true); }

    template <class Action, class T>
    static void InvokeOnMainThread(Action action, T value) {
        ThreadDispatcher::Invoke([action = std::move(action), value = std::move(value)] { action(value); }, true);
    }

    template <class Action, class T1, class T2>
    static void InvokeOnMainThread(Action action, T1 first, T2 second) {
        ThreadDispatcher::Invoke(
            [action = std::move(action), first = std::move(first), second = std::move(second)] { action(first, second); }, true);
    }
};

}  // namespace Velmora::Core
