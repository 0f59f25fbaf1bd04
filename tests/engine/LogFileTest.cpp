/*
 * Logs two runs into one folder and checks that opening the log first moves the previous one aside
 * to log.1.txt, replacing what was there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tests/support/TestDataFolder.h"

namespace {

std::string Contents(const std::filesystem::path& path) {
    auto read = Engine::AtomicFile::Read(path);
    return read ? read.Value() : std::string("(missing)");
}

TEST(LogFile, EachRunKeepsThePreviousRunsLogBesideItsOwn) {
    const auto folder = Stonewake::Testing::TestDataFolder();
    ASSERT_TRUE(Engine::AtomicFile::Write(folder / "log.txt", "the run before last\n").Succeeded());
    for (const std::string run : {"last run", "this run"}) {
        Engine::Log::OpenFile(folder);
        Engine::Log::Error("a line of " + run);
        Engine::Log::CloseFile();
    }
    EXPECT_NE(Contents(folder / "log.txt").find("a line of this run"), std::string::npos);
    // A missing file would pass this too, since Contents then gives "(missing)"; the check above
    // rules that out.
    EXPECT_EQ(Contents(folder / "log.txt").find("last run"), std::string::npos);
    EXPECT_NE(Contents(folder / "log.1.txt").find("a line of last run"), std::string::npos);
}

}  // namespace
