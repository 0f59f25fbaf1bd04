#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/serialization/nrbf/DateTimeValue.h"
#include "shell/save/BaseSaveWrapper.h"
#include "shell/save/GlobalSave.h"
#include "shell/save/SaveRecord.h"
#include "shell/save/StringKey.h"

namespace Velmora::BlockGame {

// The game's one save store and its file "save" in the persistent data folder. Subsystems fetch
// their records once, change them in place, call MarkAsSaveIsRequired and ask for a Save. A
// save runs only when forced or requested: the main thread flushes every record fetched in
// this run and takes a snapshot, and the writer thread encodes and writes it; writes land in
// the order their saves started and a failed write leaves the store marked for the next save.
// Main thread only. The store belongs to the running engine: a new runtime starts without one.
class SaveController {
public:
    static constexpr const char* SAVE_FILE_NAME = "save";

    class AppCallbackReceiver;

    // Loads the file (or starts a clear store), creates the object that saves on focus loss and
    // at quit, and saves every autoSaveDelay seconds of game time when that is above 0. time is
    // the engine's time since start unless overrideTime is given (not -1). A store that cannot
    // be loaded starts empty; the store is never left uninitialised.
    static void Init(float autoSaveDelay, bool clearSave = false, float overrideTime = -1.0f);

    // The record under a key, created with its defaults when new; the same record for every
    // fetch in this run. Null (and logged) before Init. Throws SaveObjectCastError when the key
    // already holds a record of another type.
    template <SaveRecord T>
    static T* GetSaveObject(std::int32_t hash) {
        GlobalSave* store = LiveSave();
        return store != nullptr ? &store->GetSaveObject<T>(hash) : nullptr;
    }
    template <SaveRecord T>
    static T* GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(StringKey(uniqueName));
    }
    // The record keyed by its type's full dotted name, the same in every run and build.
    template <SaveRecord T>
    static T* GetSaveObject() {
        return GetSaveObject<T>(StringKey(T::TypeFullName));
    }

    static void MarkAsSaveIsRequired();
    // Does nothing unless forced or requested. With useThreads (and a back end that allows it)
    // the write runs on the writer thread; otherwise it runs before this returns, after the
    // writes already queued.
    static void Save(bool forceSave = false, bool useThreads = true);
    static void UpdateTime(float time);

    // Writes another store as "save" at once, without touching its last exit time.
    static void SaveCustom(GlobalSave& globalSave);
    // Writes the live store at once under another file name, without touching its last exit time.
    static void PresetsSave(const std::string& fullFileName);
    // Logs every entry's key and record type.
    static void Info();
    static void DeleteSaveFile();
    // A new copy of the stored store, read from the file; not the live one.
    static GlobalSave GetGlobalSave();
    // Forgets the store, both flags and the load listeners.
    static void UnloadStatic();

    // Raised once when Init has loaded the file (not for a clear start).
    static Engine::Event<>& OnSaveLoaded();
    static bool IsSaveLoaded();
    static float GameTime();
    static Engine::Nrbf::DateTimeValue LastExitTime();

    // The back end of the file. Another one (a test's) may be installed before Init.
    static std::shared_ptr<BaseSaveWrapper> ActiveWrapper();
    static void SetActiveWrapper(std::shared_ptr<BaseSaveWrapper> wrapper);
    // Waits, up to the bound, until every queued write has finished (quit, tests, tools).
    [[nodiscard]] static bool WaitForPendingWrites(std::chrono::milliseconds bound);
    // How long quitting waits for the writes to land (SaveWriter::ShutdownWait unless set).
    static void SetQuitWait(std::chrono::milliseconds bound);

    // The player's exit code when quitting could not keep the progress: the last write failed
    // or did not land within the quit wait.
    static constexpr int SaveFailedExitCode = 1;

private:
    // At quit: waits once, within the quit wait, for the writes to land; when they do not, or
    // the last one failed, says so in the log and asks for SaveFailedExitCode.
    static void FinishWritesAtQuit();
    // The live store, or null (logged) before Init.
    static GlobalSave* LiveSave();
};

}  // namespace Velmora::BlockGame
