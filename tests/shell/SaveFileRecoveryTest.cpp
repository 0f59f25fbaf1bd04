#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/save/SaveController.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using namespace SaveTest;
using Stonewake::Testing::HeadlessPlayer;
using Stonewake::Testing::TestDataFolder;

constexpr std::chrono::seconds Generous{10};

std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(TestDataFolder())) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

std::string ValidFile() { return Encode(StoreOf({{StringKey("level"), std::string(R"({"Value":8,"Text":"kept"})"), true}})); }

TEST(SaveFileRecovery, AnUnreadableFileIsKeptAsideAndTheGameStartsEmpty) {
    const std::string valid = ValidFile();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"not a stream", "this is not a save file"},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"last byte missing", valid.substr(0, valid.size() - 1)},
        {"zeros", std::string(256, '\0')},
        {"flipped record type",
         [&] {
             std::string damaged = valid;
             damaged[17] = static_cast<char>(0x7F);
             return damaged;
         }()},
    };
    for (const auto& c : cases) {
        for (const auto& path : FilesStartingWith("save")) std::filesystem::remove(path);
        WriteBytes(SavePath(), c.bytes);
        LogLines log;
        {
            HeadlessPlayer player;
            player.Boot();
            SaveController::Init(0.0f);
            ASSERT_TRUE(SaveController::IsSaveLoaded()) << c.name;
            EXPECT_EQ(SaveController::GetSaveObject<CounterRecord>("level")->Text, "fresh") << c.name;
            SaveController::Save(true);
            ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
        }
        const auto aside = FilesStartingWith("save.corrupt-");
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes) << c.name;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, aside[0].filename().string()), 1) << c.name;
        // The next write made a readable file again, beside the kept copy.
        EXPECT_EQ(EntryText(ReadSaveFile(), StringKey("level")), R"({"Value":7,"Text":"fresh"})") << c.name;
    }
}

TEST(SaveFileRecovery, ASecondDamagedFileNeverReplacesTheFirstKeptCopy) {
    for (const std::string bytes : {"first damage", "second damage"}) {
        WriteBytes(SavePath(), bytes);
        HeadlessPlayer player;
        player.Boot();
        SaveController::Init(0.0f);
    }
    std::vector<std::string> kept;
    for (const auto& path : FilesStartingWith("save.corrupt-")) kept.push_back(ReadBytes(path));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
}

// Makes file writes beyond a size fail with EFBIG while it lives, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

TEST(SaveFileRecovery, AWriteFailingPartWayLeavesThePreviousFileAndIsRetried) {
    LogLines log;
    HeadlessPlayer player;
    player.Boot();
    SaveController::Init(0.0f);
    CounterRecord* record = SaveController::GetSaveObject<CounterRecord>("level");
    SaveController::Save(true);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    const std::string before = ReadBytes(SavePath());

    record->Text = std::string(64 * 1024, 'x');
    {
        FileSizeLimit limit(before.size() + 4096);
        SaveController::Save(true);
        ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    }
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_EQ(FilesStartingWith("save").size(), 1u) << "no temporary file is left behind";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Writing the save file failed"), 1);

    player.StepFrames(1);
    SaveController::Save(false);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    EXPECT_NE(EntryText(ReadSaveFile(), StringKey("level"))->find(std::string(64 * 1024, 'x')), std::string::npos);
}

}  // namespace
