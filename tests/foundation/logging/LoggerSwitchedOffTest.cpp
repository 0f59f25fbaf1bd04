// Built without ENABLE_LOGS, QV_DEBUG_TOOLS or VELMORA_ASSERTS.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/logging/Asserts.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/logger/Log.h"

namespace Velmora::Core {
namespace {

struct Counter : Logger::ILogListener {
    int count = 0;
    void Log(const Logger::LogInfo&) override { ++count; }
};

TEST(LoggerSwitchedOff, LevelOperationsVanishButLogReleaseStays) {
    static_assert(!Logger::LogsCompiled && !AssertsCompiled);
    auto counter = std::make_shared<Counter>();
    Logger::Log::AddLogListener(counter, false);
    int evaluated = 0;
    if constexpr (Logger::LogsCompiled) Logger::Log::Info(std::to_string(++evaluated));
    Logger::Log::Error("gone");
    Logger::Log::ReportToExternal("gone");
    const int breaks = Debug::BreakCount();
    Asserts::Assert(false, "gone");
    EXPECT_EQ(counter->count, 0);
    EXPECT_EQ(evaluated, 0);
    EXPECT_EQ(Debug::BreakCount(), breaks);
    Logger::Log::LogRelease("kept");
    EXPECT_EQ(counter->count, 1);
}

}  // namespace
}  // namespace Velmora::Core
