#pragma once

#include <cstdint>
#include <unordered_map>
#include <variant>

#include "engine/serialization/nrbf/NrbfObject.h"
#include "engine/serialization/nrbf/NrbfValue.h"

namespace Engine::Nrbf {

// A decoded object graph: its objects by id and the id of its root. Built by ReadNrbf, where
// every reference is known to name an object of the graph, or by hand for WriteNrbf.
struct NrbfGraph {
    std::int32_t RootId = 0;
    std::unordered_map<std::int32_t, NrbfObject> Objects;

    const NrbfObject* Find(std::int32_t id) const {
        const auto found = Objects.find(id);
        return found != Objects.end() ? &found->second : nullptr;
    }

    // The object of type T (NrbfClass, NrbfArray or NrbfString) that a value refers to, or
    // null when the value is not a reference to such an object.
    template <class T>
    const T* Resolve(const NrbfValue& value) const {
        const auto* reference = std::get_if<NrbfReference>(&value);
        const NrbfObject* object = reference != nullptr ? Find(reference->Id) : nullptr;
        return object != nullptr ? std::get_if<T>(object) : nullptr;
    }
};

}  // namespace Engine::Nrbf
