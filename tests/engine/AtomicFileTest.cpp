#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "tests/support/TestDataFolder.h"

namespace {

using Engine::AtomicFile;
using Stonewake::Testing::TestDataFolder;

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadText(const std::filesystem::path& path) {
    auto read = AtomicFile::Read(path);
    EXPECT_TRUE(read.Succeeded()) << read.Error();
    return read ? read.Value() : std::string();
}

// Makes writes past a small size fail the way a full disk does, for the life of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

TEST(AtomicFile, WritesWholeFileCreatingFoldersAndReplacesWithoutLeftovers) {
    const auto folder = TestDataFolder() / "nested" / "deeper";
    const auto target = folder / "save";

    auto first = AtomicFile::Write(target, "first version");
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    EXPECT_EQ(first.Value(), 13u);
    EXPECT_EQ(ReadText(target), "first version");

    std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(AtomicFile::Write(target, binary).Succeeded());
    EXPECT_EQ(ReadText(target), binary);
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"save"});
}

TEST(AtomicFile, ReadTellsMissingFromFailed) {
    auto missing = AtomicFile::Read(TestDataFolder() / "absent");
    EXPECT_TRUE(missing.IsNotFound());
    EXPECT_FALSE(missing.Succeeded());

    auto folderAsFile = AtomicFile::Read(TestDataFolder());
    EXPECT_EQ(folderAsFile.Status(), Engine::FileStatus::Failed);
    EXPECT_FALSE(folderAsFile.Error().empty());
}

TEST(AtomicFile, FailedWriteLeavesOldFileIntactAndNoTemporary) {
    const auto target = TestDataFolder() / "save";
    ASSERT_TRUE(AtomicFile::Write(target, "old and good").Succeeded());

    {
        FileSizeLimit limit(1024);
        auto failed = AtomicFile::Write(target, std::string(64 * 1024, 'x'));
        EXPECT_EQ(failed.Status(), Engine::FileStatus::Failed);
        EXPECT_NE(failed.Error().find(target.string()), std::string::npos) << failed.Error();
    }

    EXPECT_EQ(ReadText(target), "old and good");
    EXPECT_EQ(FileNames(TestDataFolder()), std::vector<std::string>{"save"});
}

TEST(AtomicFile, WriteUnderAFileFailsCleanly) {
    const auto blocker = TestDataFolder() / "blocker";
    ASSERT_TRUE(AtomicFile::Write(blocker, "a file, not a folder").Succeeded());
    auto failed = AtomicFile::Write(blocker / "save", "never");
    EXPECT_FALSE(failed.Succeeded());
    EXPECT_EQ(ReadText(blocker), "a file, not a folder");
}

TEST(AtomicFile, KeepAsideMovesTheFileUnderAUniqueName) {
    const auto damaged = TestDataFolder() / "prefs.json";
    ASSERT_TRUE(AtomicFile::Write(damaged, "{broken").Succeeded());
    auto first = AtomicFile::KeepAside(damaged);
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    EXPECT_FALSE(std::filesystem::exists(damaged));
    EXPECT_TRUE(first.Value().filename().string().starts_with("prefs.json.corrupt-"));
    EXPECT_EQ(ReadText(first.Value()), "{broken");

    // A second damaged file within the same second must not replace the first one kept aside.
    ASSERT_TRUE(AtomicFile::Write(damaged, "{broken again").Succeeded());
    auto second = AtomicFile::KeepAside(damaged);
    ASSERT_TRUE(second.Succeeded()) << second.Error();
    EXPECT_NE(second.Value(), first.Value());
    EXPECT_EQ(ReadText(first.Value()), "{broken");
    EXPECT_EQ(ReadText(second.Value()), "{broken again");

    EXPECT_FALSE(AtomicFile::KeepAside(damaged).Succeeded());
}

}  // namespace
