#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/events/BaseEventDispatcher.h"
#include "foundation/events/MultipleParametersEventDispatcher.h"
#include "foundation/startup/StaticStateRegistry.h"

namespace Velmora::Core {

// A dispatcher whose events carry typed values: EventDispatcher<E, T1[, T2[, T3]]> calls its
// subscribers with (event, values...). A publish may leave out trailing values, which are then
// default-constructed. Every subscriber of one publish receives the same values, as they were
// published, also when its delivery runs in a later frame.
template <class E = std::string, class... Args>
class EventDispatcher : public BaseEventDispatcher<E, std::function<void(const E&, const Args&...)>> {
public:
    using Callback = std::function<void(const E&, const Args&...)>;

    EventDispatcher() = default;

    template <class... Given>
        requires(sizeof...(Given) <= sizeof...(Args))
    void Publish(const E& evt, Given&&... given) {
        auto published = std::make_shared<const std::tuple<E, Args...>>(
            Arguments(evt, std::forward_as_tuple(std::forward<Given>(given)...), std::index_sequence_for<Args...>{}));
        this->PublishImpl(evt, [published](const Callback& callback) { std::apply(callback, *published); });
    }

private:
    template <std::size_t Index, class Given>
    static std::tuple_element_t<Index, std::tuple<Args...>> ArgumentAt(Given& given) {
        if constexpr (Index < std::tuple_size_v<Given>) {
            return std::get<Index>(std::move(given));
        } else {
            return {};
        }
    }

    template <class Given, std::size_t... Index>
    static std::tuple<E, Args...> Arguments(const E& evt, Given given, std::index_sequence<Index...>) {
        return std::tuple<E, Args...>(evt, ArgumentAt<Index>(given)...);
    }
};

// EventDispatcher<E>: events with an array of loose values. EventDispatcher<> keys its events by
// name and has the process-wide GlobalInstance.
template <class E>
class EventDispatcher<E> : public MultipleParametersEventDispatcher<E> {
public:
    EventDispatcher() = default;

    // The one process-wide dispatcher, made on first use; its subscribers are dropped when a new
    // runtime boots.
    static EventDispatcher& GlobalInstance()
        requires std::is_same_v<E, std::string>
    {
        static EventDispatcher instance;
        static const bool resetRegistered = (Internal::StaticStateRegistry::Add([] { instance.RemoveAllSubscribers(); }), true);
        (void)resetRegistered;
        return instance;
    }
};

}  // namespace Velmora::Core
