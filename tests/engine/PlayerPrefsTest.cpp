#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/ReadFault.h"
#include "tests/support/HeadlessPlayer.h"
#include "tests/support/TestDataFolder.h"

namespace {

using Engine::PlayerPrefs;
using Stonewake::Testing::HeadlessPlayer;
using Stonewake::Testing::TestDataFolder;

std::filesystem::path PrefsFile() { return TestDataFolder() / "prefs.json"; }

std::vector<std::filesystem::path> KeptAside() {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(TestDataFolder())) {
        if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) found.push_back(entry.path());
    }
    return found;
}

// Collects the engine log's errors while alive.
class ErrorLog {
public:
    ErrorLog() {
        id = Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& line) {
            if (level == Engine::LogLevel::Error) lines.push_back(line);
        });
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    std::vector<std::string> lines;

private:
    Engine::CallbackHandle id;
};

TEST(PlayerPrefs, ValuesSurviveARestartWhenSavedOrAtQuit) {
    {
        HeadlessPlayer player;
        player.Boot();
        PlayerPrefs::SetInt("FirstTimeUser", 1);
        PlayerPrefs::SetFloat("volume", 0.1f);
        PlayerPrefs::SetString("AF_SAVEDATA", "{\"TotalSessionInSeconds\":120} ünïcode");
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("LastActivatedSkillId", 4);  // written by the quit
        player.Runtime().Quit();
    }
    {
        HeadlessPlayer player;
        player.Boot();
        EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeUser"), 1);
        EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
        EXPECT_EQ(PlayerPrefs::GetString("AF_SAVEDATA"), "{\"TotalSessionInSeconds\":120} ünïcode");
        EXPECT_EQ(PlayerPrefs::GetInt("LastActivatedSkillId", -1), 4);
        PlayerPrefs::SetInt("HandFtueShown", 1);  // neither saved nor quit: a crash loses it
    }
    {
        HeadlessPlayer player;
        EXPECT_FALSE(PlayerPrefs::HasKey("HandFtueShown"));
        EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeUser"), 1);
    }
}

TEST(PlayerPrefs, AKeyHoldsOneKindAndDeletesPersist) {
    {
        HeadlessPlayer player;
        PlayerPrefs::SetFloat("whole", 1.0f);
        PlayerPrefs::SetInt("count", 3);
        PlayerPrefs::SetString("count", "three");  // replaces the integer
        PlayerPrefs::SetInt("gone", 1);
        PlayerPrefs::Save();
        PlayerPrefs::DeleteKey("gone");
        PlayerPrefs::Save();
    }
    {
        HeadlessPlayer player;
        EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);  // a float is not an integer
        EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("count", 7), 7);
        EXPECT_EQ(PlayerPrefs::GetString("count"), "three");
        EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
        EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
    }
    HeadlessPlayer player;
    EXPECT_FALSE(PlayerPrefs::HasKey("whole"));
    EXPECT_FALSE(PlayerPrefs::HasKey("count"));
}

TEST(PlayerPrefs, DamagedFileIsKeptAsideAndNeverOverwritten) {
    const std::vector<std::string> damaged = {
        "{\"FirstTimeUser\": {\"int\": 1}",             // cut short
        "[1, 2]",                                       // not an object
        "{\"FirstTimeUser\": 1}",                       // no kind
        "{\"FirstTimeUser\": {\"int\": \"1\"}}",        // wrong kind of value
        "{\"FirstTimeUser\": {\"int\": 1, \"float\": 1}}",
        "{\"FirstTimeUser\": {\"int\": 4294967296}}",   // beyond 32 bits
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        for (const auto& old : KeptAside()) std::filesystem::remove(old);
        ASSERT_TRUE(Engine::AtomicFile::Write(PrefsFile(), text).Succeeded());

        ErrorLog errors;
        HeadlessPlayer player;
        EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeUser", 0), 0);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("kept aside"), std::string::npos) << errors.lines[0];

        const auto aside = KeptAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Engine::AtomicFile::Read(aside[0]).Value(), text);

        PlayerPrefs::SetInt("FirstTimeUser", 1);
        PlayerPrefs::Save();
        EXPECT_EQ(Engine::AtomicFile::Read(aside[0]).Value(), text);
    }
    HeadlessPlayer player;
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeUser"), 1);
}

TEST(PlayerPrefs, AFileThatCannotBeReadIsLeftAsItIs) {
    const std::string stored = "{\"FirstTimeUser\": {\"int\": 1}}";
    ASSERT_TRUE(Engine::AtomicFile::Write(PrefsFile(), stored).Succeeded());
    for (const int error : {EACCES, EIO}) {
        SCOPED_TRACE(error);
        ErrorLog errors;
        Engine::ReadFault fault(PrefsFile(), error);
        HeadlessPlayer player;
        EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeUser", 0), 0);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("could not be read"), std::string::npos) << errors.lines[0];
        PlayerPrefs::SetInt("FirstTimeUser", 2);
        PlayerPrefs::Save();
        player.Runtime().Quit();
    }
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_EQ(Engine::AtomicFile::Read(PrefsFile()).Value(), stored);
}

}  // namespace
