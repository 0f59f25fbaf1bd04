/*
 * Checks that a damaged, unreadable or half-written save file does not stop the game from starting
 * and does not cost the player the old bytes. Tests put bytes into the test data folder, boot a
 * HeadlessPlayer and call SaveController::Init, so the file has to be in place before Init runs.
 * They then fetch records, save, and compare the files on disk and the log lines with what was
 * planted. Saving may finish after Save returns, so WaitForPendingWrites comes before a written
 * file is read. LogLines is declared ahead of the player and so outlives it, keeping its lines for
 * the checks that follow.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/ReadFault.h"
#include "engine/util/Utf8.h"
#include "shell/save/DefaultSaveWrapper.h"
#include "shell/save/SaveController.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using namespace SaveTest;
using Stonewake::Testing::HeadlessPlayer;
using Stonewake::Testing::TestDataFolder;

// The result of each wait is asserted, so a writer slower than this fails the test instead of
// letting it read an unfinished file.
constexpr std::chrono::seconds Generous{10};

// The match is on the start of the file name, so "save" finds the save file itself along with its
// kept and temporary siblings, while "save.corrupt-" finds just the kept copies. Directory order
// is unspecified, so callers must not rely on the order of the result.
std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(TestDataFolder())) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

// A save file as another writer might make it, whose entry texts need not be UTF-8: our own
// encoder refuses such texts, so it writes stand-ins of the same length that are patched after.
std::string EncodeAnyTexts(GlobalSaveSnapshot save) {
    std::vector<std::pair<std::string, std::string>> patches;
    for (auto& entry : save.SaveObjects) {
        if (!entry.Json || Engine::Utf8::IsValid(*entry.Json)) continue;
        std::string standIn = *entry.Json;
        // One byte is swapped for one byte, so every length in the encoded file stays right: the
        // 13 bytes of {"Text":"\xC3("} become the 13 bytes of {"Text":"?("}. The cast matters
        // where char is signed, as 0xC3 would otherwise compare as a negative number and be left
        // in.
        for (char& c : standIn) c = static_cast<unsigned char>(c) >= 0x80 ? '?' : c;
        patches.emplace_back(standIn, *entry.Json);
        entry.Json = standIn;
    }
    std::string bytes = Encode(save);
    for (const auto& [standIn, text] : patches) bytes.replace(bytes.find(standIn), standIn.size(), text);
    return bytes;
}

// Value 8 and Text "kept" both differ from the defaults of CounterRecord, 7 and "fresh", so a test
// can tell a loaded record from a new one.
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
             // The size stays that of the valid file, unlike in the two shortened cases, so only
             // the content can give this damage away.
             std::string damaged = valid;
             damaged[17] = static_cast<char>(0x7F);
             return damaged;
         }()},
    };
    for (const auto& c : cases) {
        // Kept copies of the previous case start with "save" too. Left in place, they would break
        // the count of exactly one below.
        for (const auto& path : FilesStartingWith("save")) std::filesystem::remove(path);
        WriteBytes(SavePath(), c.bytes);
        LogLines log;
        {
            // The inner scope ends this player's run before the folder is examined.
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
        // ReadBytes also returns an empty string when reading fails, so for the empty file it is
        // the count above that proves a copy exists.
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes) << c.name;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, aside[0].filename().string()), 1) << c.name;
        // The next write made a readable file again, beside the kept copy.
        EXPECT_EQ(EntryText(ReadSaveFile(), StringKey("level")), R"({"Value":7,"Text":"fresh"})") << c.name;
    }
}

// Two starts in quick succession are the hard case, since the kept copies need different names
// even when made almost at the same moment.
TEST(SaveFileRecovery, ASecondDamagedFileNeverReplacesTheFirstKeptCopy) {
    for (const std::string bytes : {"first damage", "second damage"}) {
        WriteBytes(SavePath(), bytes);
        HeadlessPlayer player;
        player.Boot();
        SaveController::Init(0.0f);
    }
    std::vector<std::string> kept;
    for (const auto& path : FilesStartingWith("save.corrupt-")) kept.push_back(ReadBytes(path));
    // Neither the copies' names nor the directory order says which came first, so the contents are
    // sorted before comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
}

// Makes file writes beyond a size fail with EFBIG while it lives, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process, so it is ignored before the limit is lowered; a
        // write past the limit then returns an error instead. The limit counts for the whole
        // process, and so also for a write made on another thread.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Only the soft limit is lowered. The hard limit stays, which lets the destructor raise
        // the soft one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // Undone in reverse order, so that the signal is still ignored for as long as the low
        // limit is in force.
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
        // The new text is 65536 bytes where "fresh" had 5, so the new file outgrows the old by far
        // more than the 4096 bytes allowed here. The write can begin but not finish. The limit has
        // to stay in force until the wait below is over.
        FileSizeLimit limit(before.size() + 4096);
        SaveController::Save(true);
        // True here means that no write is pending any more, not that the write succeeded.
        ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    }
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_EQ(FilesStartingWith("save").size(), 1u) << "no temporary file is left behind";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Writing the save file failed"), 1);

    player.StepFrames(1);
    // The record is not touched after the failure, so this save has to bring out the very state
    // that could not be written before.
    SaveController::Save(false);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
    EXPECT_NE(EntryText(ReadSaveFile(), StringKey("level"))->find(std::string(64 * 1024, 'x')), std::string::npos);
}

TEST(SaveFileRecovery, AnEntryThatIsNotItsRecordsJsonIsLoggedAndReplacedWhileTheOthersLoad) {
    // The brackets balance, so the text is well-formed, but 100 nested arrays cannot become the
    // integer Value.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const struct {
        const char* name;
        std::string text;
        // Bytes that are not UTF-8 are expected in escaped form: 0xC3 needs a continuation byte,
        // 0x28 is none, so the log must show the four characters \xC3 and then a plain bracket.
        // 1e400 exceeds the largest double, about 1.8e308, and 18446744073709551616 is 2 to the
        // power 64, one more than an unsigned 64-bit integer holds.
        std::string logged;  // what the log line must show of the old text
    } cases[] = {
        {"not JSON", R"({"Value": 4, oops)", R"({"Value": 4, oops)"},
        {"empty", "", "Its text was: "},
        {"invalid UTF-8", "{\"Text\":\"\xC3\x28\"}", R"({"Text":"\xC3(")"},
        {"number out of range", R"({"Value":1e400})", R"({"Value":1e400})"},
        {"an array", "[1,2,3]", "[1,2,3]"},
        {"null", "null", "Its text was: null"},
        {"a string", R"("eleven")", R"("eleven")"},
        {"beyond 64 bits", R"({"Value":18446744073709551616})", "18446744073709551616"},
        {"deep array", R"({"Value":)" + deep + "}", deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad text is stored twice around a good entry: "score" is fetched during the run and
        // "haptic" is not, which lets the test compare the fate of both.
        WriteBytes(SavePath(), EncodeAnyTexts(StoreOf({{StringKey("score"), c.text, true},
                                                       {StringKey("level"), std::string(R"({"Value":8,"Text":"kept"})"), true},
                                                       {StringKey("haptic"), c.text, true}})));
        LogLines log;
        {
            HeadlessPlayer player;
            player.Boot();
            SaveController::Init(0.0f);
            const CounterRecord* score = SaveController::GetSaveObject<CounterRecord>("score");
            ASSERT_NE(score, nullptr);
            EXPECT_EQ(score->Value, 7);
            EXPECT_EQ(score->Text, "fresh");
            EXPECT_EQ(SaveController::GetSaveObject<CounterRecord>("level")->Text, "kept");
            // At least one rather than exactly one, because the same text sits under two keys. The
            // next check ties a line to "score" by its numeric key.
            EXPECT_GE(log.Count(Engine::LogLevel::Error, c.logged), 1);
            EXPECT_GE(log.Count(Engine::LogLevel::Error, "Entry " + std::to_string(StringKey("score"))), 1);
            player.StepFrames(2);
            SaveController::Save(true);
            ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
        }
        const GlobalSaveSnapshot saved = ReadSaveFile();
        EXPECT_EQ(EntryText(saved, StringKey("score")), R"({"Value":7,"Text":"fresh"})");
        // The loaded 8 turns into 7 because live is not a stored field: it keeps its default 7,
        // and Flush copies that over Value. The text "kept" is what shows that the entry was
        // loaded.
        EXPECT_EQ(EntryText(saved, StringKey("level")), R"({"Value":7,"Text":"kept"})");  // Flush copies live in
        // An entry nobody fetched keeps its text, unless that text is not UTF-8 and so could
        // never be written.
        const std::string haptic = *EntryText(saved, StringKey("haptic"));
        // Among the cases only the invalid UTF-8 one takes the "null" branch. EntryText gives
        // "null" both for that text and for an entry without text, so either form passes.
        EXPECT_EQ(haptic, Engine::Utf8::IsValid(c.text) ? c.text : "null");
    }
}

TEST(SaveFileRecovery, AFileThatCannotBeReadIsLeftInPlaceAndNeverWrittenOver) {
    const std::string valid = ValidFile();
    // The two errors strike at different steps: EACCES is reported as a failure to open, EIO as a
    // failure to read.
    for (const int error : {EACCES, EIO}) {
        SCOPED_TRACE(error);
        WriteBytes(SavePath(), valid);
        LogLines log;
        {
            // Declared before the player, so the fault lasts until the player is gone and covers
            // the save at quit as well.
            Engine::ReadFault fault(SavePath(), error);
            HeadlessPlayer player;
            player.Boot();
            SaveController::Init(0.0f);
            EXPECT_EQ(SaveController::GetSaveObject<CounterRecord>("level")->Text, "fresh");
            SaveController::Save(true);
            ASSERT_TRUE(SaveController::WaitForPendingWrites(Generous));
            player.StepFrames(1);  // the failed write asks for the next save moment: quit
            player.Runtime().Quit();
            EXPECT_EQ(player.Runtime().GetApplicationState().exitCode, SaveController::SaveFailedExitCode);
        }
        EXPECT_EQ(ReadBytes(SavePath()), valid);
        // Unlike a damaged file, one that cannot be read may hold good progress, so it is not
        // moved aside either.
        EXPECT_TRUE(FilesStartingWith("save.corrupt-").empty());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "could not be read (could not " + std::string(error == EIO ? "read" : "open")), 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "this run does not write over it"), 2) << "the save and the one at quit";
    }
    // Once it reads again, the next run has the progress back.
    HeadlessPlayer player;
    player.Boot();
    SaveController::Init(0.0f);
    EXPECT_EQ(SaveController::GetSaveObject<CounterRecord>("level")->Text, "kept");
}

TEST(SaveFileRecovery, ADataFolderThatIsAFileIsCalledSo) {
    const auto notAFolder = TestDataFolder() / "data";
    WriteBytes(notAFolder, "a file where the data folder belongs");
    LogLines log;
    HeadlessPlayer player;
    player.Boot();
    // The wrapper is set before Init so that loading already goes through the path that is a file.
    SaveController::SetActiveWrapper(std::make_shared<DefaultSaveWrapper>(notAFolder));
    SaveController::Init(0.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is a file, not a folder"), 1);
    // The specific message has to stand alone, without the general read error or a cleanup warning
    // for the same cause.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "could not be read"), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "could not be removed"), 0);
    EXPECT_EQ(ReadBytes(notAFolder), "a file where the data folder belongs");
}

TEST(SaveFileRecovery, StaleTemporaryFilesOfKilledWritesAreRemovedAtStart) {
    const auto folder = TestDataFolder();
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const std::vector<std::string> stale = {"save.tmp-a1B2c3", "save.tmp-ZZZZZZ"};
    // Not the store's own pattern, or written since this process started.
    const std::vector<std::string> kept = {"save.tmp-abc", "save.tmp-abc1234", "other.tmp-a1B2c3", "save.tmp-a1B2c-",
                                           "save.corrupt-20260101T000000Z", "log.txt", "save.tmp-fresh1"};
    for (const auto& name : stale) WriteBytes(folder / name, "partial");
    for (const auto& name : kept) WriteBytes(folder / name, "other");
    // The times are set after the contents, since writing a file renews its time.
    for (const auto& name : stale) std::filesystem::last_write_time(folder / name, longAgo);
    for (const auto& name : kept) {
        if (name != "save.tmp-fresh1") std::filesystem::last_write_time(folder / name, longAgo);
    }
    // Name and age both fit here, so being a directory is what must save it.
    std::filesystem::create_directory(folder / "save.tmp-dir123");
    std::filesystem::last_write_time(folder / "save.tmp-dir123", longAgo);

    HeadlessPlayer player;
    player.Boot();
    SaveController::Init(0.0f);
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(ReadBytes(folder / name), "other") << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.tmp-dir123"));
}

}  // namespace
