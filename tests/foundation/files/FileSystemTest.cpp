#include "foundation/files/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "foundation/processes/AsyncProcess.h"
#include "foundation/processes/ProcessArguments.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace Velmora::Core {
namespace {

using Testing::FoundationPlayer;
using Bytes = FileSystem::Bytes;

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string PathOf(const std::string& name) { return (Engine::Application::PersistentDataPath() / name).string(); }

template <class T>
bool Finish(FoundationPlayer& player, const Engine::Task<T>& task) {
    return player.StepUntil([&task] { return task.IsCompleted(); });
}

TEST(FileSystem, GuardedOperationsOnOnePathRunInTheirOrderAndLeaveNoEntry) {
    FoundationPlayer player;
    const std::string path = PathOf("guarded.txt");
    auto first = FileSystem::SafeConcurrentWriteBytesAsync(Text("first, and longer"), path);
    auto second = FileSystem::SafeConcurrentWriteBytesAsync(Text("second"), path);
    auto read = FileSystem::SafeConcurrentReadTextAsync(path);
    EXPECT_EQ(FileSystem::PathsInUse(), 1u);
    ASSERT_TRUE(Finish(player, read));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(read.Result(), "second");
    EXPECT_EQ(FileSystem::PathsInUse(), 0u);

    // A failing guarded read releases its path too.
    auto missing = FileSystem::SafeConcurrentReadBytesAsync(PathOf("missing.bin"));
    ASSERT_TRUE(Finish(player, missing));
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_NE(missing.Exception(), nullptr);
    EXPECT_EQ(FileSystem::PathsInUse(), 0u);
}

TEST(FileSystem, AShorterWriteLeavesNothingOfTheOldContent) {
    FoundationPlayer player;
    const std::string path = PathOf("short.bin");
    { std::ofstream(path, std::ios::binary) << "0123456789"; }
    auto write = FileSystem::WriteBytesAsync(Bytes{1, 2, 3}, path);
    ASSERT_TRUE(Finish(player, write));
    auto read = FileSystem::ReadBytesAsync(path);
    ASSERT_TRUE(Finish(player, read));
    EXPECT_EQ(read.Result(), (Bytes{1, 2, 3}));
    { std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFtext"; }
    auto text = FileSystem::ReadTextAsync(path);
    ASSERT_TRUE(Finish(player, text));
    EXPECT_EQ(text.Result(), "text");
}

TEST(AsyncProcess, ForwardsLinesAndTakesShellCharactersAsText) {
    FoundationPlayer player;
    std::vector<std::string> lines, errors;
    ProcessStartSettings settings;
    settings.FileName = "printf";
    settings.Arguments = R"x("%s\n\n%s\n" "a;b $(echo no)" "two words")x";
    auto task = AsyncProcess::StartProcess(settings, [&](const std::string& line) { lines.push_back(line); },
                                           [&](const std::string& line) { errors.push_back(line); });
    ASSERT_TRUE(Finish(player, task));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(lines, (std::vector<std::string>{"a;b $(echo no)", "two words"}));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ProcessArguments::Split(R"(a "b c" \"d "" e\\)"), (std::vector<std::string>{"a", "b c", "\"d", "", "e\\"}));
}

TEST(AsyncProcess, NonZeroExitsSignalsAndThrowingCallbacksFail) {
    FoundationPlayer player;
    struct Case {
        std::string file, arguments;
        int exitCode;
    };
    for (const Case& c : {Case{"sh", "-c \"exit 2\"", 2}, Case{"sh", "-c \"kill -9 $$\"", 137}}) {
        ProcessStartSettings settings;
        settings.FileName = c.file;
        settings.Arguments = c.arguments;
        auto task = AsyncProcess::StartProcess(settings);
        ASSERT_TRUE(Finish(player, task));
        ASSERT_TRUE(task.IsFaulted());
        try {
            std::rethrow_exception(task.Exception());
        } catch (const ProcessFailedError& error) {
            EXPECT_EQ(error.ExitCode(), c.exitCode);
            EXPECT_EQ(std::string(error.what()),
                      "Process \"" + c.file + " " + c.arguments + "\" failed with exit code \"" + std::to_string(c.exitCode) + "\"");
        }
    }
    ProcessStartSettings echo;
    echo.FileName = "echo";
    echo.Arguments = "hi";
    auto throwing = AsyncProcess::StartProcess(echo, [](const std::string&) { throw std::runtime_error("callback failed"); });
    ASSERT_TRUE(Finish(player, throwing));
    EXPECT_TRUE(throwing.IsFaulted());

    ProcessStartSettings missing;
    missing.FileName = "no-such-program-stonewake";
    auto notStarted = AsyncProcess::StartProcess(missing);
    ASSERT_TRUE(Finish(player, notStarted));
    EXPECT_TRUE(notStarted.IsFaulted());
    EXPECT_NE(notStarted.Exception(), nullptr);
}

TEST(AsyncProcess, TheChildSeesOnlyTheStandardStreams) {
    FoundationPlayer player;
    std::vector<std::string> lines;
    ProcessStartSettings settings;
    settings.FileName = "ls";
    settings.Arguments = "/proc/self/fd";
    auto task = AsyncProcess::StartProcess(settings, [&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(Finish(player, task));
    // 0, 1, 2 and the descriptor ls opens for the listing itself.
    EXPECT_LE(lines.size(), 4u);
}

}  // namespace
}  // namespace Velmora::Core
