#include <gtest/gtest.h>

#include <string>

#include "platform/libraries/NativeFunction.h"
#include "platform/libraries/NativeLibrary.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/support/TestDataFolder.h"

namespace {

using Engine::Platform::NativeFunction;
using Engine::Platform::NativeLibrary;
using Velmora::Core::Testing::LogCapture;

int ReplacementAnswer() { return 42; }

std::size_t CountLines(const LogCapture& log, const std::string& part) {
    std::size_t count = 0;
    for (const auto& line : log.Lines()) count += line.text.find(part) != std::string::npos ? 1 : 0;
    return count;
}

TEST(NativeLibrary, AMissingLibraryIsLoggedOnceAndItsFunctionsAreNull) {
    NativeLibrary::SetFolder(Stonewake::Testing::TestDataFolder());
    LogCapture log;
    NativeLibrary library("nosuchlibrary");
    NativeFunction<int (*)()> first(library, "vl_first");
    NativeFunction<int (*)()> second(library, "vl_second");
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(CountLines(log, "\"nosuchlibrary\" is not available"), 1u);
    EXPECT_EQ(library.FileName(), "libnosuchlibrary.so");
}

TEST(NativeLibrary, AReplacedFunctionIsUsedUntilItIsPutBack) {
    NativeLibrary::SetFolder(Stonewake::Testing::TestDataFolder());
    NativeLibrary library("nosuchlibrary");
    NativeFunction<int (*)()> function(library, "vl_answer");
    function.Replace(&ReplacementAnswer);
    ASSERT_NE(function.Get(), nullptr);
    EXPECT_EQ(function.Get()(), 42);
    function.Replace(nullptr);
    EXPECT_EQ(function.Get(), nullptr);
}

}  // namespace
