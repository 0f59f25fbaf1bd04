#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TestDataFolder.h"

namespace {

using Engine::DataFolder;

// Sets or clears an environment variable while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name_, std::optional<std::string> value) : name(name_) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (previous) {
            ::setenv(name, previous->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

TEST(DataFolder, FollowsTheXdgRulesAndSaysWhenItFallsBackToTheTemporaryFolder) {
    const struct {
        const char* name;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string path;
        bool temporary;
    } cases[] = {
        {"XDG data home", "/data", "/home/p", "/data/game", false},
        {"relative XDG data home is ignored", "data", "/home/p", "/home/p/.local/share/game", false},
        {"empty XDG data home", "", "/home/p", "/home/p/.local/share/game", false},
        {"home only", std::nullopt, "/home/p", "/home/p/.local/share/game", false},
        {"neither", std::nullopt, std::nullopt, (std::filesystem::temp_directory_path() / "game").string(), true},
        {"relative XDG and no home", "data", std::nullopt, (std::filesystem::temp_directory_path() / "game").string(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        const DataFolder::Location location = DataFolder::Default("game");
        EXPECT_EQ(location.Path, c.path);
        EXPECT_EQ(location.IsTemporary, c.temporary);
    }
}

TEST(DataFolder, SaysWhyAFolderCannotKeepFiles) {
    const auto root = Stonewake::Testing::TestDataFolder();
    EXPECT_EQ(DataFolder::WhyNotWritable(root / "new" / "folder"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(root / "new" / "folder"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "new" / "folder")) << "the probe file is removed";

    ASSERT_TRUE(Engine::AtomicFile::Write(root / "a file", "").Succeeded());
    EXPECT_EQ(DataFolder::WhyNotWritable(root / "a file"), "it is a file, not a folder");
    const auto under = DataFolder::WhyNotWritable(root / "a file" / "inside");
    ASSERT_TRUE(under.has_value());
    EXPECT_TRUE(under->starts_with("it cannot be created")) << *under;
}

}  // namespace
