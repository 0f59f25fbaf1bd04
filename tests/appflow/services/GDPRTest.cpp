/*
 * Checks the consent interface: which implementation is installed, how records and dates are
 * turned into text, and how answers reach listeners. Requests go through static functions of GDPR
 * to the installed implementation, and the answers come back through static listener lists.
 * Because those lists are shared by the whole process, the fixture empties them after each test.
 * The stub is driven through a full round of consents, forgetting and cancelling, and the last
 * test changes the lists while a second thread raises them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "appflow/services/consent/ArgumentNullError.h"
#include "appflow/services/consent/GDPR.h"
#include "appflow/services/consent/GDPRMobileImplementation.h"
#include "appflow/services/consent/GDRPStubImplementation.h"
#include "engine/json/RecordJson.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using Velmora::Services::ArgumentNullError;
using Velmora::Services::FormatUtcDateTime;
using Velmora::Services::GDPR;
using Velmora::Services::GDPRMobileImplementation;
using Velmora::Services::GDRPStubImplementation;
using Velmora::Services::ParseUtcDateTime;
using Velmora::Services::UtcDateTime;
using Velmora::Core::Testing::FoundationPlayer;
using Data = GDPR::ConsentData;

class GDPRTest : public ::testing::Test {
protected:
    // The listeners outlive the test otherwise, holding its locals.
    ~GDPRTest() override {
        GDPR::ConsentsResponseListeners.Clear();
        GDPR::ConsentsAndPoliciesResponseListeners.Clear();
        GDPR::ForgetStatusResponseListeners.Clear();
        GDPR::ForgetUserResponseListeners.Clear();
        GDPR::CancelForgetUserResponseListeners.Clear();
    }

    // The destructor body runs before members are destroyed, so the listener lists are emptied
    // while the player still exists.
    FoundationPlayer player;
};

// The refusal has to come before anything is replaced. A stub is installed first so that the final
// comparison can tell "kept" from "reset to the native default".
TEST_F(GDPRTest, ANullImplementationIsRefusedAndTheInstalledOneStays) {
    EXPECT_NE(std::dynamic_pointer_cast<GDPRMobileImplementation>(GDPR::Implementation()), nullptr) << "the native one is the default";
    auto stub = std::make_shared<GDRPStubImplementation>();
    GDPR::OverrideImplementation(stub);
    try {
        GDPR::OverrideImplementation(nullptr);
        FAIL() << "a null implementation was taken";
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "newImplementation");
        EXPECT_STREQ(error.what(), "New implementation cannot be null (Parameter 'newImplementation')");
    }
    EXPECT_EQ(GDPR::Implementation(), stub);
}

// Enumerations are written as numbers, so renumbering one would change the meaning of text already
// written. Here TargetedAds is 1, NotSeen is 2 and Iab is 2, while an empty record gives zeros and
// false throughout. Reading the text back must give equal records.
TEST_F(GDPRTest, ConsentRecordsTravelAsJsonWithTheirFieldNamesAndEnumerationNumbers) {
    const std::vector<Data> records = {
        {GDPR::ConsentType::TargetedAds, GDPR::ConsentState::NotSeen, true, false, true, GDPR::ConsentPopupType::Iab},
        {},
    };
    const std::string text = Engine::ToJson(records);
    EXPECT_EQ(text,
              "[{\"type\":1,\"state\":2,\"shouldAskConsent\":true,\"consentIsGiven\":false,\"readOnly\":true,\"consentPopupType\":2},"
              "{\"type\":0,\"state\":0,\"shouldAskConsent\":false,\"consentIsGiven\":false,\"readOnly\":false,\"consentPopupType\":0}]");
    EXPECT_EQ(Engine::FromJson<std::vector<Data>>(text), records);
}

struct TextCase {
    Data record;
    const char* text;
};

TEST_F(GDPRTest, ConsentRecordsReadAsTextWithNamesAndCapitalisedFlags) {
    // The last row casts 7, which is no named popup type, to show that an unknown number gives a
    // fixed text instead of failing. Flags read True and False, unlike the lower-case words of the
    // JSON form.
    const std::vector<TextCase> cases = {
        {{}, "<ConsentData> type: PrivacyPolicy, state: Unavailable, shouldAskConsent: False, ConsentIsGiven: False, readOnly: False, "
             "consentPopupType: Unknown"},
        {{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::Answered, true, true, true, GDPR::ConsentPopupType::Vl},
         "<ConsentData> type: TargetedAds, state: Answered, shouldAskConsent: True, ConsentIsGiven: True, readOnly: True, "
         "consentPopupType: Vl"},
        {{GDPR::ConsentType::PrivacyPolicy, GDPR::ConsentState::NotRelevant, false, true, false, static_cast<GDPR::ConsentPopupType>(7)},
         "<ConsentData> type: PrivacyPolicy, state: NotRelevant, shouldAskConsent: False, ConsentIsGiven: True, readOnly: False, "
         "consentPopupType: Failed to Find Value in Enum"},
    };
    for (const TextCase& test : cases) EXPECT_EQ(test.record.ToString(), test.text);
    // The table above has no Iab record, so its name is checked directly.
    EXPECT_EQ(Data::ConvertConsentPopupTypeToString(GDPR::ConsentPopupType::Iab), "Iab");
}

TEST_F(GDPRTest, DatesReadAsUtcTextAndBack) {
    EXPECT_EQ(FormatUtcDateTime(UtcDateTime{}), "1970-01-01T00:00:00Z");
    // No minutes are added, so 23 hours and 59 seconds give 23:00:59. The leap day makes the
    // calendar arithmetic count in both directions.
    const UtcDateTime leapDay = std::chrono::sys_days{std::chrono::year{2028} / 2 / 29} + std::chrono::hours(23) + std::chrono::seconds(59);
    EXPECT_EQ(FormatUtcDateTime(leapDay), "2028-02-29T23:00:59Z");
    EXPECT_EQ(ParseUtcDateTime("2028-02-29T23:00:59Z"), leapDay);
    // In turn: a leap day in a year without one, a space for the T with the Z missing, an hour
    // past 23, an empty text, and a letter where a digit belongs. Each gives an empty optional,
    // not an exception.
    for (const char* bad : {"2027-02-29T00:00:00Z", "2028-02-29 23:00:59", "2028-02-29T24:00:00Z", "", "x028-02-29T23:00:59Z"}) {
        EXPECT_FALSE(ParseUtcDateTime(bad).has_value()) << bad;
    }
}

// No frame is stepped in this test, so the stub's answers must reach the listeners before the
// comparison at the end. The order of the requests matters, because each one sees what the earlier
// ones stored.
TEST_F(GDPRTest, TheStubKeepsConsentsForgetAndCancelInThePreferenceStore) {
    auto stub = std::make_shared<GDRPStubImplementation>();
    GDPR::OverrideImplementation(stub);
    std::vector<std::string> heard;
    int key = 0;
    // The address of a local serves as the subscriber's identity; its value is never used. One key
    // can be used on all four lists, since each list keeps its own subscribers.
    const auto subscriber = Engine::SubscriberKey::Of(&key);
    GDPR::ConsentsAndPoliciesResponseListeners.Subscribe(subscriber, [&](GDPR::FetchConsentResult result, const std::vector<Data>& consents,
                                                                         const std::vector<std::string>& policies) {
        // The second record is the one that changes when TargetedAds is answered, so its flag
        // gives "no ads" on the first fetch and "ads" on the second. The size checks keep a short
        // answer from being indexed out of range.
        heard.push_back("consents " + std::to_string(static_cast<int>(result)) + " " + std::to_string(consents.size()) + " " +
                        (policies.empty() ? "" : policies[0]) + " " + (consents.size() > 1 && consents[1].consentIsGiven ? "ads" : "no ads"));
    });
    GDPR::ForgetUserResponseListeners.Subscribe(subscriber, [&](GDPR::ForgetUserResult result) {
        heard.push_back("forget " + std::to_string(static_cast<int>(result)));
    });
    GDPR::ForgetStatusResponseListeners.Subscribe(subscriber, [&](GDPR::FetchForgetStatusResult result, UtcDateTime deadline) {
        // The deadline is a whole day: today's UTC midnight plus seven days. A request at 15:00 on
        // 2028-02-27 gives 2028-03-05T00:00:00Z. Any other deadline is noted as " now".
        const auto expected = std::chrono::floor<std::chrono::days>(Velmora::Services::UtcNow()) + std::chrono::days(7);
        heard.push_back("status " + std::to_string(static_cast<int>(result)) + (deadline == expected ? " in a week" : " now"));
    });
    GDPR::CancelForgetUserResponseListeners.Subscribe(subscriber, [&](GDPR::CancelForgetUserResult result) {
        heard.push_back("cancel " + std::to_string(static_cast<int>(result)));
    });

    EXPECT_TRUE(GDPR::SetupWithCustomToken("player", "token", "https://consent.example", "DE"));
    // The policies are in the store as soon as the setup returns, before any fetch, as a JSON
    // array of strings.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("player_StubImplementationPolicies"), "[\"Test_Policy_Data_StubImplementation\"]");
    GDPR::FetchCurrentConsentsAndPolicies(false);
    EXPECT_TRUE(GDPR::SetUserAnswer(GDPR::ConsentType::TargetedAds, true));
    GDPR::FetchCurrentConsentsAndPolicies(false);
    GDPR::ForgetUser();
    // Asking twice shows that the first request was remembered: the second answers 2 instead of 0.
    // The cancels below work the same way, with 6 once nothing is scheduled.
    GDPR::ForgetUser();
    GDPR::FetchForgetStatus();
    GDPR::CancelForgetUser();
    GDPR::CancelForgetUser();
    GDPR::FetchForgetStatus();

    const std::vector<std::string> expected = {
        "consents 0 2 Test_Policy_Data_StubImplementation no ads",
        "consents 0 2 Test_Policy_Data_StubImplementation ads",
        "forget 0",
        "forget 2",  // already scheduled
        "status 0 in a week",
        "cancel 0",
        "cancel 6",  // nothing to cancel
        "status 1 now",
    };
    EXPECT_EQ(heard, expected);
}

TEST_F(GDPRTest, ListenersMaySubscribeWhileAnotherThreadRaises) {
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    std::thread raiser([&] {
        // A single record, so each call of a consents listener adds exactly 1 to the count.
        const std::vector<Data> consents(1);
        while (!stop.load()) {
            GDPR::ConsentsResponseListeners.Raise(GDPR::FetchConsentResult::Success, consents);
            GDPR::ForgetUserResponseListeners.Raise(GDPR::ForgetUserResult::ForgetUserResultSuccess);
        }
    });
    // The vector never grows after this, so the address of each element stays valid and distinct
    // as a subscriber key.
    std::vector<int> owners(200);
    for (int& owner : owners) {
        const auto key = Engine::SubscriberKey::Of(&owner);
        GDPR::ConsentsResponseListeners.Subscribe(key, [&](GDPR::FetchConsentResult, const std::vector<Data>& consents) {
            calls += static_cast<int>(consents.size());
        });
        GDPR::ForgetUserResponseListeners.Subscribe(key, [&](GDPR::ForgetUserResult) { ++calls; });
        // Removing the listener at once makes this list both grow and shrink while the other
        // thread raises it. The consents list only grows.
        GDPR::ForgetUserResponseListeners.Unsubscribe(key);
    }
    // The raiser may not have run yet when the loop above ends, so the test waits for a first
    // call. The limit of 20 seconds turns a listener that is never called into a failure instead
    // of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (calls.load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    stop = true;
    // The thread uses stop, and the listeners it calls use the local count, so it has to end
    // before either goes out of scope. Destroying a joinable std::thread would also end the
    // process.
    raiser.join();
    EXPECT_GT(calls.load(), 0);
    EXPECT_TRUE(GDPR::ConsentsResponseListeners.HasSubscribers());
    EXPECT_FALSE(GDPR::ForgetUserResponseListeners.HasSubscribers());
}

}  // namespace
