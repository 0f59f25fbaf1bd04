#pragma once

#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/events/BaseEventDispatcher.h"

namespace Velmora::Core {

// The values of one publish of a dispatcher with loose arguments.
using ObjectArray = std::vector<std::any>;

// A dispatcher whose events carry an array of loose values. Every subscriber of one publish sees
// the same array, read-only; deliveries that run later see it as it was published.
template <class E>
class MultipleParametersEventDispatcher : public BaseEventDispatcher<E, std::function<void(const E&, const ObjectArray&)>> {
public:
    using Callback = std::function<void(const E&, const ObjectArray&)>;

    MultipleParametersEventDispatcher() = default;

    // A publish without arguments delivers an array of one empty value, made for this publish.
    void Publish(const E& evt) { Publish(evt, ObjectArray(1)); }
    void Publish(const E& evt, ObjectArray args) {
        auto published = std::make_shared<const std::pair<E, ObjectArray>>(evt, std::move(args));
        this->PublishImpl(evt, [published](const Callback& callback) { callback(published->first, published->second); });
    }
};

}  // namespace Velmora::Core
