#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/JsonReadError.h"
#include "engine/json/RecordJson.h"
#include "shell/save/GlobalSaveSnapshot.h"
#include "shell/save/SaveObjectCastError.h"
#include "shell/save/SaveRecord.h"

namespace Velmora::BlockGame {

// One entry of the save store: its key, the JSON text of its record as last flushed (none
// before the first flush of a new entry), whether the live record exists in this run, and the
// live record itself with its type. Entries read from the file have no live record until
// fetched. Main thread only.
class SavedDataContainer {
public:
    // An entry as the file holds it. A text that is not UTF-8 is logged and dropped: the entry
    // reads as a new record.
    explicit SavedDataContainer(const SavedEntrySnapshot& stored);
    // A new entry around a new record; Restored.
    template <SaveRecord T>
    SavedDataContainer(std::int32_t hash_, std::unique_ptr<T> record)
        : hash(hash_), restored(true), saveObject(std::move(record)), type(&SaveRecordTypeOf<T>) {}

    std::int32_t Hash() const { return hash; }
    bool Restored() const { return restored; }
    void SetRestored(bool value) { restored = value; }
    ISaveObject* SaveObject() const { return saveObject.get(); }
    const std::optional<std::string>& Json() const { return json; }
    // The record type of the live object, or null before it is fetched.
    const SaveRecordType* RecordType() const { return type; }

    // Lets the live record copy its state in, then keeps its JSON text (restored entries only).
    void Flush();

    // The live record as T: read from the stored text on the first fetch of this run. Text that
    // is not the JSON of a T (not JSON, not an object, a member that does not fit) is logged
    // whole and the record keeps its defaults where it did not fit; the next save replaces the
    // text. Throws SaveObjectCastError when the entry already holds another type.
    template <SaveRecord T>
    T& Get() {
        if (!restored || saveObject == nullptr) Restore<T>();
        if (type != &SaveRecordTypeOf<T>) ThrowCastError(T::TypeFullName);
        return static_cast<T&>(*saveObject);
    }

    SavedEntrySnapshot Snapshot() const { return {hash, json, restored}; }

private:
    template <SaveRecord T>
    void Restore() {
        auto record = std::make_unique<T>();
        if (json) {
            try {
                Engine::FromJsonInto(*record, *json);
            } catch (const Engine::JsonReadError& error) {
                ReportUnreadable(T::TypeFullName, error.what());
            }
        }
        saveObject = std::move(record);
        type = &SaveRecordTypeOf<T>;
        restored = true;
    }
    void ReportUnreadable(std::string_view typeName, std::string_view reason) const;
    [[noreturn]] void ThrowCastError(std::string_view wanted) const;

    std::int32_t hash;
    std::optional<std::string> json;
    bool restored;
    std::unique_ptr<ISaveObject> saveObject;
    const SaveRecordType* type = nullptr;
};

}  // namespace Velmora::BlockGame
