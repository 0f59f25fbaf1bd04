// The level operations are compiled in for this unit; LoggerSwitchedOffTest.cpp shows the rest.
#define ENABLE_LOGS
#define VELMORA_ASSERTS

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "foundation/logging/Asserts.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/logger/Log.h"
#include "foundation/logging/logger/LoggerFile.h"
#include "foundation/logging/logger/MethodMarkers.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace Velmora::Core::LoggerTestFrames {

// Named, exported and never inlined, so that their frames can be found on a recorded stack.
[[gnu::noinline]] void LogFromVisibleFrame() {
    Logger::Log::Info("from a visible frame");
    asm volatile("");
}
[[gnu::noinline]] void LogFromIgnoredFrame() {
    Logger::StackTraceIgnore marker;
    Logger::Log::Info("from an ignored frame");
    asm volatile("");
}
[[gnu::noinline]] void LogFromEngineOnlyFrame() {
    Logger::LogEngineOnly marker;
    Logger::Log::Info("from an engine-only frame");
    asm volatile("");
}

}  // namespace Velmora::Core::LoggerTestFrames

namespace Velmora::Core {
namespace {

using namespace Logger;
using Testing::LogCapture;

struct Recorder : ILogListener {
    std::vector<LogInfo> records;
    std::function<void()> onLog;
    void Log(const LogInfo& logInfo) override {
        records.push_back(logInfo);
        if (onLog) onLog();
    }
};

struct CountingFilter : IFilter {
    int asked = 0;
    std::string discardChannel = "mute";
    bool ShouldDiscardLog(const std::string& channel, const Engine::Object*, LogSeverity, const std::optional<std::string>&,
                          const std::vector<std::string>&) override {
        ++asked;
        return channel == discardChannel;
    }
};

std::shared_ptr<Recorder> Listen() {
    auto recorder = std::make_shared<Recorder>();
    Log::AddLogListener(recorder, false);
    return recorder;
}

TEST(Logger, MessageTextRule) {
    auto recorder = Listen();
    Log::Info(std::nullopt);
    Log::InfoFormat({}, "c", "value {0}", {"7"});
    Log::InfoFormat({}, "c", "value {0}", {});
    ASSERT_EQ(recorder->records.size(), 3u);
    EXPECT_EQ(recorder->records[0].Message, "");
    EXPECT_EQ(recorder->records[1].Message, "value 7");
    EXPECT_EQ(recorder->records[1].Channel, "c");
    EXPECT_EQ(recorder->records[2].Message, "value {0}");
    EXPECT_THROW(Log::InfoFormat({}, "", "{1}", {"only one"}), fmt::format_error);
}

struct PrefixCase {
    Engine::RuntimePlatform platform;
    std::string plain, channelled;
};

class LoggerPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(LoggerPrefix, ChannelTravelsInTheTextOnlyOnThePhone) {
    Testing::FoundationPlayer player(GetParam().platform);
    LogCapture capture;
    Log::Info("hello");
    Log::WarningChannel("net", "slow");
    Log::ReportToExternal("report");
    const auto lines = capture.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, GetParam().plain);
    EXPECT_EQ(lines[1].level, Engine::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, GetParam().channelled);
    EXPECT_EQ(lines[2].level, Engine::LogLevel::Info);
}

INSTANTIATE_TEST_SUITE_P(Platforms, LoggerPrefix,
                         ::testing::Values(PrefixCase{Engine::RuntimePlatform::Android, "[] hello", "[net] slow"},
                                           PrefixCase{Engine::RuntimePlatform::LinuxPlayer, "hello", "slow"}));

TEST(Logger, ReplayAfter1500GivesTheLast1000OldestFirst) {
    LogProcessor::SetForwardMessages(false);
    for (int i = 0; i < 1500; ++i) Log::Info("message " + std::to_string(i));
    auto recorder = std::make_shared<Recorder>();
    // A listener that logs while it is filled records nothing.
    recorder->onLog = [] { Log::Info("from the replay"); };
    Log::AddLogListener(recorder, true);
    LogProcessor::SetForwardMessages(true);
    ASSERT_EQ(recorder->records.size(), 1000u);
    EXPECT_EQ(recorder->records.front().Message, "message 500");
    EXPECT_EQ(recorder->records.back().Message, "message 1499");
    EXPECT_EQ(LogProcessor::RecentMessages().back().Message, "message 1499");
}

TEST(Logger, ALoggingListenerMakesNoSecondRecordAndListenersAndFiltersAreCounted) {
    auto recorder = Listen();
    Log::AddLogListener(recorder, false);
    recorder->onLog = [] { Log::Error("nested"); };
    auto filter = std::make_shared<CountingFilter>();
    Log::AddFilter(filter);
    Log::AddFilter(filter);
    Log::Info("once");
    EXPECT_EQ(recorder->records.size(), 1u);
    EXPECT_EQ(filter->asked, 2);
    // The first answer that discards ends the asking.
    filter->asked = 0;
    Log::InfoChannel("mute", "dropped");
    EXPECT_EQ(recorder->records.size(), 1u);
    EXPECT_EQ(filter->asked, 1);
}

TEST(Logger, MarkedMethodsAreHiddenOrSilenced) {
    auto recorder = Listen();
    LoggerTestFrames::LogFromVisibleFrame();
    LoggerTestFrames::LogFromIgnoredFrame();
    LoggerTestFrames::LogFromEngineOnlyFrame();
    ASSERT_EQ(recorder->records.size(), 2u);
    const auto has = [](const LogInfo& info, const std::string& method) {
        for (const LogStackFrame& frame : info.Callstack) {
            if (frame.MethodName == method) return true;
        }
        return false;
    };
    EXPECT_TRUE(has(recorder->records[0], "LogFromVisibleFrame"));
    ASSERT_TRUE(recorder->records[0].OriginatingSourceLocation);
    EXPECT_EQ(recorder->records[0].OriginatingSourceLocation->DeclaringType, "Velmora.Core.LoggerTestFrames");
    EXPECT_EQ(recorder->records[1].Message, "from an ignored frame");
    EXPECT_FALSE(has(recorder->records[1], "LogFromIgnoredFrame"));
}

TEST(Logger, FileListenerWritesMessagesAndFrames) {
    Testing::FoundationPlayer player;
    const std::string name = "logger-test.txt";
    for (bool stacks : {true, false}) {
        auto file = std::make_shared<LoggerFile>(name, stacks);
        LogInfo info;
        info.Message = "line";
        info.Callstack = {LogStackFrame("A", "N.T", "", 1, "a.cpp"), LogStackFrame("B", "N.T", "int", 2, "b.cpp")};
        file->Log(info);
        file.reset();
        std::ifstream in(Engine::Application::PersistentDataPath() / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        if (stacks) {
            EXPECT_EQ(lines, (std::vector<std::string>{"line", "N.T.A() (at a.cpp:1)", "N.T.B(int) (at b.cpp:2)", ""}));
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{"line"});
        }
    }
}

TEST(Logger, EngineStackTextAndAttachedEngineLines) {
    const auto frames = LogProcessor::GetCallstackFromEngineLog("Game.Hero.Attack (int) (at Assets/Hero.cs:42)\nnot a frame\n");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].FormattedMethodNameWithFileName, "Game.Hero.Attack() (at Assets/Hero.cs:42)");
    EXPECT_EQ(frames[1].FormattedMethodName, "not a frame");

    auto recorder = Listen();
    LogProcessor::AttachLoggerToEngineLogger();
    LogProcessor::AttachLoggerToEngineLogger();
    Engine::Log::Warning("engine line");
    Log::Info("ours");  // forwarded, and not recorded a second time through the hook
    LogProcessor::DetachLoggerFromEngineLogger();
    ASSERT_EQ(recorder->records.size(), 2u);
    EXPECT_EQ(recorder->records[0].Message, "engine line");
    EXPECT_EQ(recorder->records[0].Severity, LogSeverity::Warning);
    EXPECT_FALSE(recorder->records[0].AbsoluteTimeStampAsString.empty());
}

TEST(Asserts, AFailedAssertionNamesItsPlaceAndBreaks) {
    LogCapture capture;
    const int breaks = Debug::BreakCount();
    Asserts::Assert(true, "fine");
    EXPECT_EQ(Debug::BreakCount(), breaks);
    const int line = __LINE__ + 1;
    Asserts::Assert(false, "bad");
    EXPECT_EQ(Debug::BreakCount(), breaks + 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 std::string("assertion failed @ ") + __FILE__ + " (" + std::to_string(line) + ")\nmessage: bad"));
}

}  // namespace
}  // namespace Velmora::Core
