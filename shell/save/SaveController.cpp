#include "shell/save/SaveController.h"

#include <atomic>
#include <exception>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/threads/MainThreadLink.h"
#include "engine/time/Time.h"
#include "foundation/logging/Debug.h"
#include "shell/save/AppCallbackReceiver.h"
#include "shell/save/DefaultSaveWrapper.h"
#include "shell/save/SaveWriter.h"
#include "shell/save/Serializer.h"

namespace Velmora::BlockGame {

namespace {

constexpr const char* ReceiverName = "[SAVE CALLBACK RECIEVER]";

// Everything the static store keeps, owned by the running engine.
struct SaveControllerState {
    explicit SaveControllerState(Engine::Runtime& runtime) : link(runtime.GetMainThreadLink()) {}

    std::optional<GlobalSave> globalSave;
    bool isSaveLoaded = false;
    bool isSaveRequired = false;
    Engine::Event<> onSaveLoaded;
    std::shared_ptr<BaseSaveWrapper> wrapper;
    Engine::Ref<SaveController::AppCallbackReceiver> receiver;
    // The writer's way back to the main thread; it refuses what a write that finishes after the
    // runtime has ended hands back.
    std::shared_ptr<Engine::MainThreadLink<>> link;
    // Set by the writer: whether the latest write failed (quit turns it into the exit code).
    std::shared_ptr<std::atomic<bool>> lastWriteFailed = std::make_shared<std::atomic<bool>>(false);
    std::chrono::milliseconds quitWait = SaveWriter::ShutdownWait;
    // Last, so that it is destroyed first: queued writes finish while the rest still exists.
    SaveWriter writer;
};

SaveControllerState& State() { return Engine::Runtime::Current().GetService<SaveControllerState>(); }

BaseSaveWrapper& Wrapper(SaveControllerState& state) {
    if (!state.wrapper) state.wrapper = std::make_shared<DefaultSaveWrapper>(Engine::Application::PersistentDataPath());
    return *state.wrapper;
}

// A write on the calling thread, after the queued ones so that the order of saves holds.
bool WriteNow(SaveControllerState& state, const GlobalSaveSnapshot& snapshot, const std::string& fileName) {
    if (!state.writer.WaitUntilIdle(SaveWriter::ShutdownWait)) {
        Engine::Log::Warning("[Save Controller]: Earlier save writes are still running; writing \"{}\" now", fileName);
    }
    try {
        Wrapper(state).Save(snapshot, fileName);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("[Save Controller]: Writing \"{}\" failed: {}", fileName, error.what());
        return false;
    }
}

void Load(SaveControllerState& state, float time) {
    if (state.isSaveLoaded) return;
    const bool fileExists = Serializer::FileExistsAtPDP(SaveController::SAVE_FILE_NAME);
    try {
        state.globalSave = Wrapper(state).Load(SaveController::SAVE_FILE_NAME);
    } catch (const std::exception& error) {
        Engine::Log::Error("[Save Controller]: Loading the save failed: {}; the game starts with an empty save", error.what());
        state.globalSave = GlobalSave();
    }
    state.globalSave->Init(time);
    if (fileExists) Debug::Log("[Save Controller]: Save is loaded!");
    state.isSaveLoaded = true;
    state.onSaveLoaded.Raise();
}

void InitClear(SaveControllerState& state, float time) {
    state.globalSave = GlobalSave();
    state.globalSave->Init(time);
    Debug::Log("[Save Controller]: Created clear save!");
    state.isSaveLoaded = true;
}

}  // namespace

void SaveController::Init(float autoSaveDelay, bool clearSave, float overrideTime) {
    SaveControllerState& state = State();
    Wrapper(state);
    if (!state.receiver) {
        Engine::Object& object = Engine::Object::Create(ReceiverName);
        object.SetHiddenInHierarchy(true);
        object.KeepAcrossSceneLoads();
        state.receiver = &object.AddComponent<AppCallbackReceiver>();
    }
    const float time = overrideTime == -1.0f ? Engine::Time::TimeSinceStart() : overrideTime;
    if (clearSave) {
        InitClear(state, time);
    } else {
        Load(state, time);
    }
    state.receiver->SetAutoSaveDelay(autoSaveDelay);
}

void SaveController::MarkAsSaveIsRequired() { State().isSaveRequired = true; }

void SaveController::Save(bool forceSave, bool useThreads) {
    SaveControllerState& state = State();
    if (!forceSave && !state.isSaveRequired) return;
    if (!state.globalSave) return;
    state.globalSave->Flush(true);
    GlobalSaveSnapshot snapshot = state.globalSave->Snapshot();
    state.isSaveRequired = false;

    if (!useThreads || !Wrapper(state).UseThreads()) {
        const bool written = WriteNow(state, snapshot, SAVE_FILE_NAME);
        state.lastWriteFailed->store(!written);
        if (written) {
            Debug::Log("[Save Controller]: Game is saved!");
        } else {
            state.isSaveRequired = true;
        }
        return;
    }
    auto write = [wrapper = state.wrapper, snapshot = std::move(snapshot)] { wrapper->Save(snapshot, SAVE_FILE_NAME); };
    auto report = [link = state.link, failed = state.lastWriteFailed](const std::string& error) {
        failed->store(!error.empty());
        // Logged here rather than on the main thread, which no longer runs frames after quit.
        if (error.empty()) {
            Debug::Log("[Save Controller]: Game is saved!");
            return;
        }
        Engine::Log::Error("[Save Controller]: Writing the save file failed: {}", error);
        // The store is written again by the next save moment.
        static_cast<void>(link->Post([] { State().isSaveRequired = true; }));
    };
    state.writer.Enqueue(std::move(write), std::move(report));
}

void SaveController::UpdateTime(float time) {
    if (GlobalSave* store = LiveSave()) store->SetTime(time);
}

void SaveController::SaveCustom(GlobalSave& globalSave) {
    globalSave.Flush(false);
    WriteNow(State(), globalSave.Snapshot(), SAVE_FILE_NAME);
}

void SaveController::PresetsSave(const std::string& fullFileName) {
    GlobalSave* store = LiveSave();
    if (store == nullptr) return;
    store->Flush(false);
    WriteNow(State(), store->Snapshot(), fullFileName);
}

void SaveController::Info() {
    if (const GlobalSave* store = LiveSave()) store->Info();
}

void SaveController::DeleteSaveFile() { Wrapper(State()).Delete(SAVE_FILE_NAME); }

GlobalSave SaveController::GetGlobalSave() {
    GlobalSave copy = Wrapper(State()).Load(SAVE_FILE_NAME);
    copy.Init(Engine::Time::TimeSinceStart());
    return copy;
}

void SaveController::UnloadStatic() {
    SaveControllerState& state = State();
    state.globalSave.reset();
    state.isSaveLoaded = false;
    state.isSaveRequired = false;
    state.onSaveLoaded.Clear();
}

Engine::Event<>& SaveController::OnSaveLoaded() { return State().onSaveLoaded; }

bool SaveController::IsSaveLoaded() { return State().isSaveLoaded; }

float SaveController::GameTime() {
    const SaveControllerState& state = State();
    return state.globalSave ? state.globalSave->GameTime() : 0.0f;
}

Engine::Nrbf::DateTimeValue SaveController::LastExitTime() {
    const SaveControllerState& state = State();
    return state.globalSave ? state.globalSave->LastExitTime() : Engine::Nrbf::DateTimeValue{};
}

std::shared_ptr<BaseSaveWrapper> SaveController::ActiveWrapper() {
    SaveControllerState& state = State();
    Wrapper(state);
    return state.wrapper;
}

void SaveController::SetActiveWrapper(std::shared_ptr<BaseSaveWrapper> wrapper) { State().wrapper = std::move(wrapper); }

bool SaveController::WaitForPendingWrites(std::chrono::milliseconds bound) { return State().writer.WaitUntilIdle(bound); }

void SaveController::SetQuitWait(std::chrono::milliseconds bound) { State().quitWait = bound; }

void SaveController::FinishWritesAtQuit() {
    SaveControllerState& state = State();
    if (!state.writer.FinishWithin(state.quitWait)) {
        Engine::Log::Error("[Save Controller]: The save file write did not finish within {} ms; the game quits without it, "
                           "so progress since the last save is lost (the previous save file stays as it was)",
                           state.quitWait.count());
        Engine::Application::Quit(SaveFailedExitCode);
    } else if (state.lastWriteFailed->load()) {
        Engine::Log::Error("[Save Controller]: The last save failed; progress since the last save that landed is lost");
        Engine::Application::Quit(SaveFailedExitCode);
    }
}

GlobalSave* SaveController::LiveSave() {
    SaveControllerState& state = State();
    if (!state.isSaveLoaded || !state.globalSave) {
        Debug::Log("Save controller has not been initialized");
        return nullptr;
    }
    return &*state.globalSave;
}

}  // namespace Velmora::BlockGame
