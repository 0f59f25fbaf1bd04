#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "shell/save/SaveController.h"
#include "shell/save/SaveObjectCastError.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using namespace SaveTest;
using Stonewake::Testing::HeadlessPlayer;

constexpr std::chrono::seconds Generous{10};

// One run of the game: an engine with the store initialised from the data folder.
class Session {
public:
    explicit Session(float autoSaveDelay = 0.0f, std::shared_ptr<BaseSaveWrapper> wrapper = nullptr) {
        player.Boot();
        if (wrapper) SaveController::SetActiveWrapper(std::move(wrapper));
        SaveController::Init(autoSaveDelay);
    }
    ~Session() { EXPECT_TRUE(SaveController::WaitForPendingWrites(Generous)); }
    HeadlessPlayer player;
};

void SaveAndWait(bool force = true) {
    SaveController::Save(force);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
}

// A back end that records every snapshot it is asked to write; the first write waits at a gate
// until the test opens it, and the first `failures` writes fail after being recorded.
class RecordingWrapper final : public BaseSaveWrapper {
public:
    explicit RecordingWrapper(bool gateFirstWrite = false, int failures_ = 0) : gateOpen(!gateFirstWrite), failures(failures_) {}

    GlobalSave Load(const std::string&) override { return GlobalSave(); }
    void Save(const GlobalSaveSnapshot& snapshot, const std::string&) override {
        std::unique_lock lock(mutex);
        written.push_back(snapshot);
        if (written.size() == 1) changed.wait(lock, [&] { return gateOpen; });
        if (failures > 0) {
            --failures;
            throw std::runtime_error("disk full");
        }
    }
    void Delete(const std::string&) override {}
    bool UseThreads() const override { return true; }

    void OpenGate() {
        std::lock_guard lock(mutex);
        gateOpen = true;
        changed.notify_all();
    }
    std::vector<GlobalSaveSnapshot> Written() {
        std::lock_guard lock(mutex);
        return written;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool gateOpen;
    int failures;
    std::vector<GlobalSaveSnapshot> written;
};

int CounterValue(const GlobalSaveSnapshot& save, std::string_view key) {
    const auto text = EntryText(save, StringKey(key));
    if (!text) return -1;
    CounterRecord record;
    Engine::FromJsonInto(record, *text);
    return record.Value;
}

TEST(SaveController, RoundTripsStoresOfZeroOneAndManyEntries) {
    for (const int count : {0, 1, 25}) {
        std::filesystem::remove(SavePath());
        {
            Session run;
            for (int i = 0; i < count; ++i) {
                CounterRecord* record = SaveController::GetSaveObject<CounterRecord>("entry " + std::to_string(i));
                record->live = i * 3;
                record->Text = "text " + std::to_string(i);
            }
            SaveAndWait();
        }
        ASSERT_EQ(ReadSaveFile().SaveObjects.size(), static_cast<std::size_t>(count));
        Session restart;
        for (int i = 0; i < count; ++i) {
            const CounterRecord* record = SaveController::GetSaveObject<CounterRecord>("entry " + std::to_string(i));
            EXPECT_EQ(record->Value, i * 3) << count;
            EXPECT_EQ(record->Text, "text " + std::to_string(i)) << count;
        }
    }
}

TEST(SaveController, SavesOnlyWhenForcedOrRequested) {
    Session run;
    CounterRecord* record = SaveController::GetSaveObject<CounterRecord>("level");
    EXPECT_EQ(record->Value, 7);
    EXPECT_EQ(SaveController::GetSaveObject<CounterRecord>("level"), record);

    SaveAndWait(false);
    run.player.Runtime().SetFocus(false);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    SaveController::MarkAsSaveIsRequired();
    record->live = 11;
    SaveAndWait(false);
    EXPECT_EQ(CounterValue(ReadSaveFile(), "level"), 11);

    // The request was used up: the next unforced save writes nothing.
    record->live = 12;
    SaveAndWait(false);
    EXPECT_EQ(CounterValue(ReadSaveFile(), "level"), 11);
}

TEST(SaveController, FocusLossWritesARequestedSave) {
    Session run;
    SaveController::GetSaveObject<CounterRecord>("score")->live = 5;
    SaveController::MarkAsSaveIsRequired();
    run.player.Runtime().SetFocus(false);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    EXPECT_EQ(CounterValue(ReadSaveFile(), "score"), 5);
}

TEST(SaveController, UnfetchedEntryKeepsItsStoredTextByteForByte) {
    const std::string odd = R"({ "Value" : 3,"Unknown":[1, 2.50]  })";
    WriteBytes(SavePath(), Encode(StoreOf({{StringKey("haptic"), odd, true}, {StringKey("level"), R"({"Value":1})", true}})));
    {
        Session run;
        SaveController::GetSaveObject<CounterRecord>("level")->live = 2;
        SaveAndWait();
    }
    const GlobalSaveSnapshot save = ReadSaveFile();
    EXPECT_EQ(EntryText(save, StringKey("haptic")), odd);
    EXPECT_EQ(CounterValue(save, "level"), 2);
    // Entries written by this run are restored; the one never fetched is not.
    EXPECT_FALSE(save.SaveObjects[0].Restored);
    EXPECT_TRUE(save.SaveObjects[1].Restored);
}

TEST(SaveController, AChangeAfterASaveLandsOnlyWithTheNextSave) {
    auto wrapper = std::make_shared<RecordingWrapper>(true);
    Session run(0.0f, wrapper);
    CounterRecord* record = SaveController::GetSaveObject<CounterRecord>("level");
    record->live = 1;
    SaveController::Save(true);
    // The write is still waiting at the gate while the record changes.
    record->live = 2;
    record->Text = "changed";
    wrapper->OpenGate();
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    ASSERT_EQ(wrapper->Written().size(), 1u);
    EXPECT_EQ(CounterValue(wrapper->Written()[0], "level"), 1);

    SaveAndWait();
    EXPECT_EQ(CounterValue(wrapper->Written()[1], "level"), 2);
}

TEST(SaveController, WritesLandInTheOrderTheirSavesStarted) {
    auto wrapper = std::make_shared<RecordingWrapper>(true);
    Session run(0.0f, wrapper);
    CounterRecord* record = SaveController::GetSaveObject<CounterRecord>("level");
    // The first write hangs on a slow disk; the main thread goes on saving without waiting.
    for (int value = 1; value <= 3; ++value) {
        record->live = value;
        SaveController::Save(true);
    }
    EXPECT_FALSE(SaveController::WaitForPendingWrites(std::chrono::milliseconds(0)));
    wrapper->OpenGate();
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    const auto written = wrapper->Written();
    ASSERT_EQ(written.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CounterValue(written[i], "level"), i + 1);
}

TEST(SaveController, AFailedWriteIsReportedAndWrittenAgainAtTheNextSaveMoment) {
    LogLines log;
    auto wrapper = std::make_shared<RecordingWrapper>(false, 1);
    Session run(0.0f, wrapper);
    SaveController::GetSaveObject<CounterRecord>("level")->live = 4;
    SaveAndWait();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Writing the save file failed: disk full"), 1);
    run.player.StepFrames(1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Game is saved!"), 0);

    // No new request: the failure alone makes the focus loss write again.
    run.player.Runtime().SetFocus(false);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    run.player.StepFrames(1);
    ASSERT_EQ(wrapper->Written().size(), 2u);
    EXPECT_EQ(CounterValue(wrapper->Written()[1], "level"), 4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Game is saved!"), 1);
}

TEST(SaveController, QuitFinishesTheRequestedWrite) {
    LogLines log;
    Session run;
    SaveController::GetSaveObject<CounterRecord>("level")->live = 9;
    SaveController::MarkAsSaveIsRequired();
    run.player.Runtime().Quit();
    // Quit returned only after the write landed, and said so like any save.
    EXPECT_EQ(CounterValue(ReadSaveFile(), "level"), 9);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Game is saved!"), 1);
    EXPECT_EQ(run.player.Runtime().GetApplicationState().exitCode, 0);
}

TEST(SaveController, QuitAfterAFailedWriteEndsWithAFailingExitCode) {
    LogLines log;
    Session run(0.0f, std::make_shared<RecordingWrapper>(false, 1));
    SaveController::GetSaveObject<CounterRecord>("level")->live = 4;
    SaveAndWait();
    run.player.Runtime().Quit();
    EXPECT_EQ(run.player.Runtime().GetApplicationState().exitCode, SaveController::SaveFailedExitCode);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "The last save failed"), 1);
}

TEST(SaveController, AWriteThatDoesNotLandWithinTheQuitWaitIsReportedOnce) {
    LogLines log;
    auto wrapper = std::make_shared<RecordingWrapper>(true);
    {
        Session run(0.0f, wrapper);
        SaveController::SetQuitWait(std::chrono::milliseconds(20));
        SaveController::GetSaveObject<CounterRecord>("level")->live = 5;
        SaveController::MarkAsSaveIsRequired();
        // The disk stalls: the write waits at the gate past the quit wait.
        run.player.Runtime().Quit();
        EXPECT_EQ(run.player.Runtime().GetApplicationState().exitCode, SaveController::SaveFailedExitCode);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "did not finish within 20 ms"), 1);
        wrapper->OpenGate();
    }
    // Shutdown did not wait a second time nor report the same write again.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "left to finish"), 0);
}

TEST(SaveController, AutoSaveWritesARequestedSaveEveryDelayOfGameTime) {
    Session run(2.0f);
    SaveController::GetSaveObject<CounterRecord>("level")->live = 3;
    SaveController::MarkAsSaveIsRequired();
    run.player.StepSeconds(1.9);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    run.player.StepSeconds(0.2);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    EXPECT_EQ(CounterValue(ReadSaveFile(), "level"), 3);
}

TEST(SaveController, UnthreadedSaveWritesBeforeItReturns) {
    Session run;
    SaveController::GetSaveObject<CounterRecord>("level")->live = 6;
    SaveController::Save(true, false);
    EXPECT_EQ(CounterValue(ReadSaveFile(), "level"), 6);
}

TEST(SaveController, RecordTypeKeyFindsTheSameEntryAfterARestart) {
    {
        Session run;
        ProgressRecord* progress = SaveController::GetSaveObject<ProgressRecord>();
        progress->MaxChapterIndex = 2;
        progress->MaxBattleIndex = 5;
        SaveAndWait();
    }
    EXPECT_TRUE(EntryText(ReadSaveFile(), StringKey("Velmora.Progression.GameProgressionData")).has_value());
    Session restart;
    const ProgressRecord* progress = SaveController::GetSaveObject<ProgressRecord>();
    EXPECT_EQ(progress->MaxChapterIndex, 2);
    EXPECT_EQ(progress->MaxBattleIndex, 5);
}

TEST(SaveController, OneKeyFetchedAsTwoRecordTypesIsAnInvalidCast) {
    Session run;
    SaveController::GetSaveObject<CounterRecord>("shared");
    EXPECT_THROW(SaveController::GetSaveObject<ProgressRecord>("shared"), SaveObjectCastError);
    EXPECT_THROW(SaveController::GetSaveObject<ProgressRecord>(StringKey("shared")), std::bad_cast);
}

TEST(SaveController, EntriesReadForgivinglyAndAnUnreadableOneStartsAnew) {
    LogLines log;
    WriteBytes(SavePath(),
               Encode(StoreOf({
                   {StringKey("broken"), std::string("{\"Value\": 4, oops"), true},
                   {StringKey("older"), std::string(R"({"Value":8})"), true},
                   {StringKey("Velmora.Progression.GameProgressionData"), std::string(R"({"MaxChapterIndex":3})"), true},
               })));
    Session run;
    const CounterRecord* broken = SaveController::GetSaveObject<CounterRecord>("broken");
    EXPECT_EQ(broken->Value, 7);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "{\"Value\": 4, oops"), 1);
    // A save from before a field existed loads, the new field keeping its default.
    const CounterRecord* older = SaveController::GetSaveObject<CounterRecord>("older");
    EXPECT_EQ(older->Value, 8);
    EXPECT_EQ(older->Text, "fresh");
    EXPECT_EQ(SaveController::GetSaveObject<ProgressRecord>()->MaxChapterIndex, 3);
}

TEST(SaveController, ALoadThatFailsStillLeavesAnEmptyStore) {
    class BrokenDisk final : public BaseSaveWrapper {
    public:
        GlobalSave Load(const std::string&) override { throw std::runtime_error("I/O error"); }
        void Save(const GlobalSaveSnapshot&, const std::string&) override {}
        void Delete(const std::string&) override {}
    };
    LogLines log;
    Session run(0.0f, std::make_shared<BrokenDisk>());
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_EQ(SaveController::GetSaveObject<CounterRecord>("level")->Value, 7);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Loading the save failed: I/O error"), 1);
}

TEST(SaveController, FetchesBeforeInitGiveNothing) {
    HeadlessPlayer player;
    player.Boot();
    EXPECT_FALSE(SaveController::IsSaveLoaded());
    EXPECT_EQ(SaveController::GetSaveObject<CounterRecord>("level"), nullptr);
    SaveController::Save(true);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST(SaveController, ClearStartIgnoresTheFileUntilTheNextWriteReplacesIt) {
    WriteBytes(SavePath(), Encode(StoreOf({{StringKey("level"), std::string(R"({"Value":8})"), true}})));
    HeadlessPlayer player;
    player.Boot();
    SaveController::Init(0.0f, true);
    EXPECT_EQ(SaveController::GetSaveObject<CounterRecord>("level")->Value, 7);
    SaveAndWait();
    EXPECT_EQ(CounterValue(ReadSaveFile(), "level"), 7);
}

}  // namespace
