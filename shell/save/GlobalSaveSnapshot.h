#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/nrbf/DateTimeValue.h"

namespace Velmora::BlockGame {

// One SavedDataContainer as the save file holds it: its key, the JSON text of its save object
// (none until the object is first flushed) and whether the live object existed.
struct SavedEntrySnapshot {
    std::int32_t Hash = 0;
    std::optional<std::string> Json;
    bool Restored = false;

    bool operator==(const SavedEntrySnapshot&) const = default;
};

// The GlobalSave record as written to or read from the save file; plain data that a worker
// thread can encode without touching the live store. Each container is one object in the
// file: the array holds SaveObjects, and the list names its items by index into SaveObjects
// followed by ListOnlyObjects, so a container both hold is written once and then referred to.
struct GlobalSaveSnapshot {
    // The array `saveObjects`, in order.
    std::vector<SavedEntrySnapshot> SaveObjects;
    // Containers that the list holds and the array does not (added since the array was built).
    std::vector<SavedEntrySnapshot> ListOnlyObjects;
    // The list's items in order: i < SaveObjects.size() names SaveObjects[i], a larger i names
    // ListOnlyObjects[i - SaveObjects.size()].
    std::vector<std::size_t> ListItems;
    // Length of the list's backing array; written as at least ListItems.size(), the slots past
    // the items being null.
    std::size_t ListCapacity = 0;
    // The list's modification count.
    std::int32_t ListVersion = 0;
    float GameTime = 0.0f;  // seconds
    Engine::Nrbf::DateTimeValue LastExitTime{0, Engine::Nrbf::DateTimeKind::Local};
    float LastFlushTime = 0.0f;  // seconds
    float Time = 0.0f;           // seconds

    bool operator==(const GlobalSaveSnapshot&) const = default;
};

}  // namespace Velmora::BlockGame
