#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/logging/Debug.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::LogLevel;
using Velmora::Debug;
using Velmora::Core::Testing::LogCapture;

struct Marker {};
struct Tag : Engine::Component {};

struct ForwardCase {
    const char* name;
    std::function<void(Engine::Object&)> write;
    // Empty when nothing may be written.
    std::vector<LogCapture::Line> expected;
};

class DebugTest : public ::testing::Test {
protected:
    Stonewake::Testing::HeadlessPlayer player;
};

TEST_F(DebugTest, ForwardsEachOperationToTheEngineLog) {
    player.Boot();
    Engine::Object& hero = Engine::Object::Create("Hero");
    hero.AddComponent<Tag>();
    const std::vector<ForwardCase> cases = {
        {"Log", [](Engine::Object&) { Debug::Log("plain"); }, {{LogLevel::Info, "plain"}}},
        {"LogWarning", [](Engine::Object&) { Debug::LogWarning("careful"); }, {{LogLevel::Warning, "careful"}}},
        {"LogError", [](Engine::Object&) { Debug::LogError("broken"); }, {{LogLevel::Error, "broken"}}},
        {"context and channel", [](Engine::Object& o) { Debug::Log("moved", o, "Board"); }, {{LogLevel::Info, "[Board] moved (on \"Hero\")"}}},
        {"component context names its object",
         [](Engine::Object& o) { Debug::LogWarning("hit", o.GetComponent<Tag>()); },
         {{LogLevel::Warning, "hit (on \"Hero\")"}}},
        {"numbered placeholders", [](Engine::Object&) { Debug::LogFormat("{0} of {1}, {0} again", 3, "five"); },
         {{LogLevel::Info, "3 of five, 3 again"}}},
        {"warning format with context", [](Engine::Object& o) { Debug::LogWarningFormat(o, "level {0}", 7); },
         {{LogLevel::Warning, "level 7 (on \"Hero\")"}}},
        {"error format", [](Engine::Object&) { Debug::LogErrorFormat("code {}", 42); }, {{LogLevel::Error, "code 42"}}},
        {"exception", [](Engine::Object&) { Debug::LogException(std::runtime_error("disk full")); }, {{LogLevel::Error, "disk full"}}},
        {"exception pointer",
         [](Engine::Object&) { Debug::LogException(std::make_exception_ptr(std::logic_error("bad state"))); },
         {{LogLevel::Error, "bad state"}}},
        {"exception of an unknown type",
         [](Engine::Object&) { Debug::LogException(std::make_exception_ptr(Marker{})); },
         {{LogLevel::Error, "An exception of an unknown type was thrown"}}},
        {"assertion line", [](Engine::Object&) { Debug::LogAssertionFormat("{0} != {1}", 1, 2); }, {{LogLevel::Error, "1 != 2"}}},
        {"assert that holds", [](Engine::Object&) { Debug::Assert(true, "never shown"); }, {}},
        {"assert that fails", [](Engine::Object&) { Debug::Assert(false); }, {{LogLevel::Error, "Assertion failed"}}},
        {"assert with message", [](Engine::Object& o) { Debug::Assert(false, "no board", o); },
         {{LogLevel::Error, "Assertion failed: no board (on \"Hero\")"}}},
        {"assert format", [](Engine::Object&) { Debug::AssertFormat(false, "row {0}", 9); }, {{LogLevel::Error, "Assertion failed: row 9"}}},
        {"assert format that holds", [](Engine::Object&) { Debug::AssertFormat(true, "row {0}", 9); }, {}},
        {"draw ray", [](Engine::Object&) { Debug::DrawRay({0, 0, 0}, {1, 0, 0}); }, {}},
    };
    for (const ForwardCase& forwardCase : cases) {
        SCOPED_TRACE(forwardCase.name);
        LogCapture capture;
        forwardCase.write(hero);
        const auto lines = capture.Lines();
        ASSERT_EQ(lines.size(), forwardCase.expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].level, forwardCase.expected[i].level);
            EXPECT_EQ(lines[i].text, forwardCase.expected[i].text);
        }
    }
}

TEST_F(DebugTest, WritesWithoutARuntimeFromAnyThread) {
    LogCapture capture;
    std::thread worker([] { Debug::LogFormat("from worker {0}", 1); });
    worker.join();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "from worker 1"));
}

}  // namespace
