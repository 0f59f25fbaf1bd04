#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/serialization/nrbf/DateTimeValue.h"
#include "shell/save/GlobalSaveSnapshot.h"
#include "shell/save/SavedDataContainer.h"
#include "shell/save/StringKey.h"

namespace Velmora::BlockGame {

// The save store: every entry under its 32-bit key, and the time fields of the save file. The
// working list gains entries as they are first fetched; the array is the list as of the last
// flush, which is what the file holds. Main thread only; Snapshot() hands a copy to a writer.
class GlobalSave {
public:
    GlobalSave() = default;
    // The store as a save file holds it.
    explicit GlobalSave(const GlobalSaveSnapshot& stored);
    GlobalSave(GlobalSave&&) noexcept = default;
    GlobalSave& operator=(GlobalSave&&) noexcept = default;

    // Starts a run: the list is rebuilt from the array, no entry is live yet, and both time
    // marks are set to time (seconds).
    void Init(float time);
    // Makes the array the current list, flushes every entry in list order and advances the
    // game time; the last exit time becomes now (local time) when asked.
    void Flush(bool updateLastExitTime);

    // The entry's live record, created with its defaults when the key is new. Every fetch of a
    // key returns the same record. Throws SaveObjectCastError for a key that holds another type.
    template <SaveRecord T>
    T& GetSaveObject(std::int32_t hash) {
        if (SavedDataContainer* found = Find(hash)) return found->Get<T>();
        SavedDataContainer& added = Append(std::make_shared<SavedDataContainer>(hash, std::make_unique<T>()));
        return added.Get<T>();
    }
    template <SaveRecord T>
    T& GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(StringKey(uniqueName));
    }

    // The file's view of the store, as plain data that another thread may encode.
    GlobalSaveSnapshot Snapshot() const;

    // Seconds played: the stored total plus the time since the last flush.
    float GameTime() const { return gameTime + (time - lastFlushTime); }
    Engine::Nrbf::DateTimeValue LastExitTime() const { return lastExitTime; }
    float Time() const { return time; }
    void SetTime(float value) { time = value; }

    std::size_t EntryCount() const { return saveObjectsList.size(); }
    // Logs every entry's key and record type.
    void Info() const;

private:
    using ContainerList = std::vector<std::shared_ptr<SavedDataContainer>>;

    SavedDataContainer* Find(std::int32_t hash) const;
    SavedDataContainer& Append(std::shared_ptr<SavedDataContainer> container);

    ContainerList saveObjects;
    ContainerList saveObjectsList;
    // The list's backing length and modification count, as the file records them: the list
    // grows to 4 slots and then doubles, and counts one change per added entry.
    std::size_t listCapacity = 0;
    std::int32_t listVersion = 0;
    float gameTime = 0.0f;
    Engine::Nrbf::DateTimeValue lastExitTime{0, Engine::Nrbf::DateTimeKind::Local};
    float lastFlushTime = 0.0f;
    float time = 0.0f;
};

}  // namespace Velmora::BlockGame
