/*
 * Checks which addresses BrowserLauncher accepts and what UrlOpener does with them, with a fake
 * xdg-open in place of a real browser. Open returns an empty text once the opener has started,
 * otherwise the reason for the failure. The opener runs as a separate process, so the tests wait
 * for its recorded call or its log line, with a time limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/browser/BrowserLauncher.h"
#include "platform/browser/UrlOpener.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/platform/FakeBrowserOpener.h"

namespace {

using Engine::Platform::BrowserLauncher;
using Engine::Platform::UrlOpener;
using Stonewake::Testing::FakeBrowserOpener;
using Velmora::Core::Testing::LogCapture;

struct AddressCase {
    const char* address;
    bool openable;
};

TEST(BrowserLauncher, TakesOnlyAbsoluteWebAddressesWithAHost) {
    // The scheme must be http or https, in upper or lower case, and a host must follow; a port or
    // a user name alone does not count as one. A blank or control character refuses the address,
    // at the start as well as in the path.
    const std::vector<AddressCase> cases = {
        {"https://www.tessaly.example/privacy-policy", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c#d", true},
        {"https://user@example.com:8080/path", true},
        {"https://[::1]:8443/", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/privacy-policy", false},
        {"www.example.com/privacy", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://user@/path", false},
        {"https://example.com/a b", false},
        {" https://example.com", false},
        {"https://example.com/\tx", false},
        {"https://example.com/\nx", false},
        {"https://example.com/\x7f", false},
        {"", false},
    };
    for (const AddressCase& test : cases) {
        EXPECT_EQ(BrowserLauncher::IsOpenableAddress(test.address), test.openable) << test.address;
    }
}

TEST(BrowserLauncher, HandsTheAddressToTheOpenerAsOneUntouchedArgument) {
    FakeBrowserOpener opener;
    // A shell would expand or split on these characters, so an exact match shows that the address
    // arrived as one argument with no shell reading it.
    const std::string address = "https://example.com/a;b?q=$(touch${IFS}x)&r=`id`&s='quoted'\"double\"|c>d";
    EXPECT_EQ(UrlOpener::Open(address), "");
    const auto calls = opener.WaitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::vector<std::string>{address});
}

TEST(BrowserLauncher, ARefusedAddressStartsNothingAndSaysWhy) {
    FakeBrowserOpener opener;
    LogCapture log;
    const std::string failure = UrlOpener::Open("file:///etc/passwd");
    EXPECT_NE(failure.find("refused"), std::string::npos) << failure;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[UrlOpener] refused"));
    EXPECT_TRUE(opener.Calls().empty());
}

TEST(BrowserLauncher, AnOpenerThatFailsIsLoggedFromItsWaitingThread) {
    FakeBrowserOpener opener(3);
    LogCapture log;
    // The start itself succeeds, so Open reports no failure; exit code 3 becomes known later and
    // appears only in the log.
    EXPECT_EQ(UrlOpener::Open("https://example.com/"), "");
    ASSERT_EQ(opener.WaitForCalls(1).size(), 1u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!log.Contains(Engine::LogLevel::Error, "exited with code 3") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[UrlOpener] xdg-open for \"https://example.com/\" exited with code 3"));
}

TEST(BrowserLauncher, AMissingOpenerIsAFailedStart) {
    const char* path = std::getenv("PATH");
    const std::string oldPath = path != nullptr ? path : "";
    // The fake lives in a subfolder of this folder, not in the folder itself, so the lookup on
    // PATH finds no xdg-open.
    setenv("PATH", Stonewake::Testing::TestDataFolder().c_str(), 1);
    const std::string failure = UrlOpener::Open("https://example.com/");
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_NE(failure.find("could not start xdg-open"), std::string::npos) << failure;
}

}  // namespace
