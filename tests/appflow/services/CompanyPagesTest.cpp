/*
 * Checks the web addresses and native calls behind the company's pages and support forms. The
 * SupportForms tests call static functions with tables of input and compare whole addresses, which
 * pins the order and the escaping of the fields. The CompanyInfoManagerTest tests add the manager
 * to an object and read back what FakeVlLibraries recorded of the native calls. Both groups share
 * Settings and Form, so an address built directly can be compared with one that went through the
 * manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appflow/services/company/CompanyInfoManager.h"
#include "appflow/services/company/SupportFormAddresses.h"
#include "appflow/services/company/SupportFormSettings.h"
#include "appflow/services/company/Webpage.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "tests/appflow/services/FakeVlLibraries.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using Velmora::Services::CompanyInfoManager;
using Velmora::Services::SupportFormAddresses;
using Velmora::Services::SupportFormDevice;
using Velmora::Services::SupportFormSettings;
using Velmora::Services::Webpage;
using Velmora::Services::Testing::FakeVlLibraries;
using Velmora::Core::Testing::FoundationPlayer;
using Velmora::Core::Testing::LogCapture;

const SupportFormSettings Settings{"support.tessaly.example", "reviews@tessaly.example"};
// Every expected form address starts with this text. Its host must match the one in Settings, or
// the comparisons fail for a reason that has nothing to do with the fields.
const std::string Form = "https://support.tessaly.example/hc/en-us/requests/new?mobile_site=true";

// The name is only printed when a row fails. The other members are the arguments of
// CustomerSupport and the address it must return.
struct SupportCase {
    const char* name;
    bool firstTier;
    std::string gameID, userID, country, language;
    SupportFormDevice device;
    std::string expected;
};

TEST(SupportForms, EveryValueOfTheSupportFormIsEscapedAndEmptyOnesAreLeftOut) {
    const SupportFormDevice phone{"ig_device_android", "connection-type_wifi", "Android OS 14 / API-34", "Pixel 8", "1.2.0"};
    const std::string phoneTail = "&tf_18289813304209=ig_device_android&tf_24281921052433=connection-type_wifi"
                                  "&tf_18198822879761=Android%20OS%2014%20%2F%20API-34&tf_18289699452049=Pixel%208&tf_18198864602897=1.2.0";
    // The tier decides where the game ID goes. On the first tier it is the ticket_form_id itself;
    // otherwise ticket_form_id is 40168 and the ID moves to tf_23722788. An empty country or
    // language drops its whole field, but an empty connection type in the device part keeps its
    // key with nothing after the equals sign, as the non-ASCII row shows. Escaping works on UTF-8
    // bytes, so the two bytes C3 BC become %C3%BC.
    const std::vector<SupportCase> cases = {
        {"first tier", true, "stonewake", "u1", "DE", "de", phone,
         Form + "&tf_22867176=u1&ticket_form_id=stonewake&tf_18199724658577=DE&tf_24281897017873=de" + phoneTail},
        {"second tier", false, "stonewake", "u1", "DE", "de", phone,
         Form + "&tf_22867176=u1&ticket_form_id=40168&tf_23722788=stonewake&tf_18199724658577=DE&tf_24281897017873=de" + phoneTail},
        {"no country or language", false, "g", "u1", "", "", phone,
         Form + "&tf_22867176=u1&ticket_form_id=40168&tf_23722788=g" + phoneTail},
        {"values that would add fields", true, "g&tf_subject=x", "a#b", "D=E", "de?x", phone,
         Form + "&tf_22867176=a%23b&ticket_form_id=g%26tf_subject%3Dx&tf_18199724658577=D%3DE&tf_24281897017873=de%3Fx" + phoneTail},
        {"non-ASCII", true, "g", "\xC3\xBC", "", "", {"ig_device_computer", "", "Linux", "K\xC3\xB6nig", "1"},
         Form + "&tf_22867176=%C3%BC&ticket_form_id=g&tf_18289813304209=ig_device_computer&tf_24281921052433="
                "&tf_18198822879761=Linux&tf_18289699452049=K%C3%B6nig&tf_18198864602897=1"},
    };
    for (const SupportCase& test : cases) {
        EXPECT_EQ(SupportFormAddresses::CustomerSupport(Settings, test.firstTier, test.gameID, test.userID, test.country, test.language,
                                                        test.device),
                  test.expected)
            << test.name;
    }
}

// Without escaping, the "&x" in the first value would start a new field and the "#1" in the
// subject would cut the address off at a fragment. The mailbox comes from Settings and is escaped
// as well, so its @ arrives as %40.
TEST(SupportForms, TheFeedbackFormEscapesItsValuesAndTheMailbox) {
    EXPECT_EQ(SupportFormAddresses::Feedback(Settings, "review=1&x", "Great #1 game"),
              Form + "&ticket_form_id=16925657260817&tf_16925575919761=review%3D1%26x&tf_subject=Great%20%231%20game"
                     "&tf_anonymous_requester_email=reviews%40tessaly.example");
}

struct PlatformCase {
    Engine::RuntimePlatform platform;
    const char* model;
    const char* expected;
};

TEST(SupportForms, TheDevicePlatformTellsKindlesFromOtherPhones) {
    // The word "kindle" counts in any letter case and anywhere in the model, even inside
    // "mykindle", but only on Android: a LinuxPlayer whose model is "Kindle Fire" is still a
    // computer. An empty model on Android falls back to the general Android name.
    const std::vector<PlatformCase> cases = {
        {Engine::RuntimePlatform::LinuxPlayer, "Kindle Fire", "ig_device_computer"},
        {Engine::RuntimePlatform::Android, "Pixel 8", "ig_device_android"},
        {Engine::RuntimePlatform::Android, "Amazon KINDLE Fire HD", "ig_device_kindle"},
        {Engine::RuntimePlatform::Android, "mykindle", "ig_device_kindle"},
        {Engine::RuntimePlatform::Android, "", "ig_device_android"},
    };
    for (const PlatformCase& test : cases) EXPECT_EQ(CompanyInfoManager::GetDevicePlatform(test.platform, test.model), test.expected) << test.model;
}

struct SettingsCase {
    const char* host;
    const char* mailbox;
    bool loads;
};

TEST(SupportForms, HostAndMailboxAreCheckedWhenLoaded) {
    // Each refused row has one bad value beside a good one, so the result shows which check
    // refused it. A host may carry a port but no path, no @ and no leading hyphen, and it may not
    // be empty. A mailbox needs an @ and may contain neither a space nor an ampersand.
    const std::vector<SettingsCase> cases = {
        {"support.tessaly.example", "reviews@tessaly.example", true},
        {"support.tessaly.example:8443", "first.last+tag@tessaly.example", true},
        {"evil.example/path?", "reviews@tessaly.example", false},
        {"support.example@evil.example", "reviews@tessaly.example", false},
        {"-bad.example", "reviews@tessaly.example", false},
        {"", "reviews@tessaly.example", false},
        {"support.tessaly.example", "reviews@tessaly.example&tf_subject=x", false},
        {"support.tessaly.example", "no-at-sign", false},
        {"support.tessaly.example", "a b@tessaly.example", false},
    };
    for (const SettingsCase& test : cases) {
        EXPECT_EQ(SupportFormSettings::IsHostName(test.host) && SupportFormSettings::IsMailbox(test.mailbox), test.loads)
            << test.host << " " << test.mailbox;
    }
    // The settings in the game's own content folder go through Load too, so a host there that
    // breaks the rules above makes this test fail.
    Engine::ContentLoader content(STONEWAKE_CONTENT_DIR);
    const SupportFormSettings shipped = SupportFormSettings::Load(content);
    EXPECT_TRUE(SupportFormSettings::IsHostName(shipped.customerSupportHost));
}

class CompanyInfoManagerTest : public ::testing::Test {
protected:
    FoundationPlayer player;
    // Declared after the player and therefore destroyed before it. From the end of a test body on,
    // the native entry points no longer lead to this fake.
    FakeVlLibraries fake;
};

TEST_F(CompanyInfoManagerTest, TheManagerOpensEachPageThroughItsEntryPoint) {
    Engine::Object& boot = Engine::Object::Create("Boot");
    CompanyInfoManager& manager = boot.AddComponent<CompanyInfoManager>(Settings);
    ASSERT_EQ(CompanyInfoManager::Instance(), &manager);
    manager.DisplayTessalyPrivacyPolicy();
    manager.DisplayTessalyTermsAndConditions();
    manager.DisplayTessalyCustomerSupportPage("stonewake");
    manager.DisplayAccountDeletionInfo();
    const std::vector<std::string> expected = {"vl_displayTessalyPrivacyPolicy", "vl_displayTessalyTermsAndConditions",
                                               "vl_displayTessalyCustomerSupportPage stonewake", "vl_displayAccountDeletionInfo"};
    // The whole list is compared, so an extra native call, for instance one made while the
    // component is added, would fail the test as well.
    EXPECT_EQ(fake.Calls(), expected);
}

TEST_F(CompanyInfoManagerTest, FormsOpenInOneWebPageThatIsDeletedAtQuit) {
    CompanyInfoManager& manager = Engine::Object::Create("Boot").AddComponent<CompanyInfoManager>(Settings);
    manager.DisplayFeedbackPage("stonewake", "Hi");
    manager.DisplayCustomerSupportPage(true, "stonewake", "u1", "", "");
    Webpage::OpenWebPage("https://example.com/", true, {"a", "b"});
    // Three pages are shown but only one native instance is created. The creation is the first of
    // the four recorded calls, which is why the shows are checked from index 1.
    EXPECT_EQ(fake.CountCalls("vl_webpage_createInstance"), 1u);
    const std::vector<std::string> calls = fake.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1], "vl_webpage_show 7 " + SupportFormAddresses::Feedback(Settings, "stonewake", "Hi") + " 0 0 NULL");
    // Only the start of the address is compared, because the remaining device fields depend on the
    // machine that runs the test. The empty country and language leave no field between
    // ticket_form_id and the platform.
    EXPECT_EQ(calls[2].rfind("vl_webpage_show 7 " + Form + "&tf_22867176=u1&ticket_form_id=stonewake&tf_18289813304209=ig_device_computer", 0), 0u)
        << calls[2];
    EXPECT_EQ(calls[3], "vl_webpage_show 7 https://example.com/ 1 2 a b NULL");
    player.Runtime().Quit();
    EXPECT_EQ(fake.CountCalls("vl_webpage_deleteInstance 7"), 1u);
    // A handle of 0 means that no native page is held, so the deleted 7 cannot be used again.
    EXPECT_EQ(Webpage::NativeWebpage(), 0);
}

TEST_F(CompanyInfoManagerTest, AMissingManagerIsLoggedAndAGoneOneIsForgotten) {
    // The capture has to exist before Instance is called, or the error would be logged unseen.
    LogCapture log;
    EXPECT_EQ(CompanyInfoManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[CompanyInfoManager] No CompanyInfoManager is loaded"));
    Engine::Object& boot = Engine::Object::Create("Boot");
    boot.AddComponent<CompanyInfoManager>(Settings);
    ASSERT_NE(CompanyInfoManager::Instance(), nullptr);
    Engine::Object::Destroy(&boot);
    // The destroyed object gets a frame to go away before the manager is looked up again.
    player.StepFrames(1);
    EXPECT_EQ(CompanyInfoManager::Instance(), nullptr);
}

}  // namespace
