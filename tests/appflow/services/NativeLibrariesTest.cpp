/*
 * Runs the company pages and the consent requests against the real desktop libraries instead of
 * the fake entry points. Only the browser is replaced, so the opened addresses can be read back.
 * The calls go from the manager or GDPR into the library. Its answers come back later and reach
 * the listeners as the player steps frames, so these tests wait for results rather than compare at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "appflow/services/company/CompanyInfoManager.h"
#include "appflow/services/consent/GDPR.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "platform/libraries/DesktopLibrarySetup.h"
#include "platform/libraries/NativeLibrary.h"
#include "platform/libraries/NativePageAddresses.h"
#include "platform/libraries/VlServicesFunctions.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/platform/FakeBrowserOpener.h"

namespace {

using Velmora::Services::CompanyInfoManager;
using Velmora::Services::FormatUtcDateTime;
using Velmora::Services::GDPR;
using Velmora::Services::UtcDateTime;
using Velmora::Core::Testing::FoundationPlayer;
using Stonewake::Testing::FakeBrowserOpener;

// This suite loads the libraries built beside the player, not from the test's own folder.
const bool libraryFolderSet = (Engine::Platform::NativeLibrary::SetFolder(STONEWAKE_NATIVE_LIBRARY_DIR), true);

class NativeLibrariesTest : public ::testing::Test {
protected:
    NativeLibrariesTest() {
        (void)libraryFolderSet;
        // A library loaded by an earlier test of this process keeps that test's data folder.
        auto& library = Engine::Platform::VlServicesFunctions::Instance().library;
        // The player member is already constructed when this body runs, so the library is
        // configured for the current test. Looking the symbol up first skips a library that does
        // not offer this entry point.
        if (library.FindSymbol("vl_desktop_configure") != nullptr) Engine::Platform::ConfigureDesktopLibrary(library);
    }
    ~NativeLibrariesTest() override {
        GDPR::ForgetUserResponseListeners.Clear();
        GDPR::ForgetStatusResponseListeners.Clear();
        GDPR::CancelForgetUserResponseListeners.Clear();
        GDPR::ConsentsAndPoliciesResponseListeners.Clear();
    }

    FoundationPlayer player;
};

TEST_F(NativeLibrariesTest, TheLegalPagesOpenInTheBrowserAtTheirConfiguredAddresses) {
    // The opener has to be in place before the first page is displayed, so that it receives the
    // call.
    FakeBrowserOpener opener;
    Engine::ContentLoader content;
    // The expected addresses come from the same content the game ships, so changing one there
    // needs no change here.
    const auto addresses = Engine::Platform::NativePageAddresses::Load(content);
    CompanyInfoManager& company = Engine::Object::Create("Boot").AddComponent<CompanyInfoManager>();
    company.DisplayTessalyPrivacyPolicy();
    const auto first = opener.WaitForCalls(1);
    // An assertion that stops the test, because the next line indexes the list and a wait without
    // result may leave it empty.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], std::vector<std::string>{addresses.at("TessalyPrivacyPolicy")});
    company.DisplayTessalyTermsAndConditions();
    const auto both = opener.WaitForCalls(2);
    ASSERT_EQ(both.size(), 2u);
    // Either position is accepted, so the test does not depend on the order in which the two
    // opened pages are recorded.
    const bool termsOpened = both[0] == std::vector<std::string>{addresses.at("TessalyTermsAndConditions")} ||
                             both[1] == std::vector<std::string>{addresses.at("TessalyTermsAndConditions")};
    EXPECT_TRUE(termsOpened);
}

TEST_F(NativeLibrariesTest, ForgetStatusAndCancelAreAnsweredByTheLibraryAndHeardOnTheMainThread) {
    std::vector<std::string> heard;
    bool offMainThread = false;
    int key = 0;
    const auto subscriber = Engine::SubscriberKey::Of(&key);
    const auto note = [&](std::string what) {
        // The flag stays set once any answer has come on another thread. The list beside it has no
        // lock and relies on the answers being delivered on the main thread.
        offMainThread = offMainThread || !player.Runtime().IsMainThread();
        heard.push_back(std::move(what));
    };
    GDPR::ForgetUserResponseListeners.Subscribe(subscriber, [&](GDPR::ForgetUserResult result) {
        note("forget " + std::to_string(static_cast<int>(result)));
    });
    GDPR::ForgetStatusResponseListeners.Subscribe(subscriber, [&](GDPR::FetchForgetStatusResult result, UtcDateTime deadline) {
        const auto inAWeek = std::chrono::floor<std::chrono::days>(Velmora::Services::UtcNow()) + std::chrono::days(7);
        note("status " + std::to_string(static_cast<int>(result)) + (deadline == inAWeek ? " in a week" : ""));
    });
    GDPR::CancelForgetUserResponseListeners.Subscribe(subscriber, [&](GDPR::CancelForgetUserResult result) {
        note("cancel " + std::to_string(static_cast<int>(result)));
    });
    GDPR::ConsentsAndPoliciesResponseListeners.Subscribe(
        subscriber, [&](GDPR::FetchConsentResult result, const std::vector<GDPR::ConsentData>& consents, const std::vector<std::string>& policies) {
            note("consents " + std::to_string(static_cast<int>(result)) + " " + std::to_string(consents.size()) + " " +
                 (policies.empty() ? "" : policies[0]));
        });

    GDPR::FetchCurrentConsentsAndPolicies(false);
    GDPR::ForgetUser();
    GDPR::FetchForgetStatus();
    GDPR::CancelForgetUser();
    GDPR::CancelForgetUser();
    GDPR::FetchForgetStatus();
    // No frame has been stepped so far, so nothing may have been heard even if the library has
    // already answered.
    EXPECT_TRUE(heard.empty()) << "answers come later, from the library's thread";
    // One answer is due for each of the six requests above. Stepping is what delivers them, so
    // sleeping here instead would not help.
    ASSERT_TRUE(player.StepUntil([&] { return heard.size() >= 6; }));
    const std::vector<std::string> expected = {
        "consents 0 2 Desktop_Policy_vlservices", "forget 0", "status 0 in a week", "cancel 0", "cancel 6", "status 1",
    };
    // The answers must come in the order of the requests. The second cancel finds nothing
    // scheduled and gives 6, and the last status gives 1.
    EXPECT_EQ(heard, expected);
    EXPECT_FALSE(offMainThread);
}

}  // namespace
