#pragma once

#include <utility>

#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// A save object holding one value, stored as {"value": ...}; the named records below derive
// from it. Its Flush has nothing to copy.
template <class V>
struct SimpleSave : ISaveObject {
    V value{};

    const V& Value() const { return value; }
    void SetValue(V newValue) { value = std::move(newValue); }

    void Flush() override {}
    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("value", value);
    }
};

}  // namespace Velmora::BlockGame
