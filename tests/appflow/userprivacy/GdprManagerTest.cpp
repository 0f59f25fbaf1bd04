/*
 * Exercises privacy consent from the bare cache up to the assembled manager. ConsentManager is
 * first tested alone, fed through its save calls and then asked what must be sent or asked. The
 * fixture then puts GdprManager over a stub service, where SetupGdpr fetches an answer that lands
 * in the cache, and the certified form's answer travels back through the same service. The
 * service's implementation and its listener list are static, so tests install the stub before
 * setup and unsubscribe what they add. Frames are stepped by hand wherever an outcome needs time
 * to arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appflow/privacy/AccountDeletionStatesListener.h"
#include "appflow/privacy/DeviceIdentifier.h"
#include "appflow/privacy/UserAccountDeletionImplementation.h"
#include "appflow/privacy/UserPrivacyImplementation.h"
#include "appflow/services/consent/GDPR.h"
#include "appflow/services/consent/GDRPStubImplementation.h"
#include "appflow/userprivacy/AccountDeletionPersistence.h"
#include "appflow/userprivacy/ConsentManager.h"
#include "appflow/userprivacy/GdprManager.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/appflow/AppFlowPlayer.h"
#include "tests/appflow/FakeConsentLibrary.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using namespace Velmora;
using Services::GDPR;
using ConsentData = GDPR::ConsentData;
using UserPrivacy::ConsentManager;

// Sending and asking are decided separately. An answer goes unsent only when the cached one is
// Answered, is not flagged to be asked again and agrees with the user's. With answeredGiven
// cached, a user answer of false gives send = true but ask = false.
TEST(ConsentManagerTest, WhenAnAnswerMustBeSentOrAsked) {
    struct Case {
        const char* name;
        std::optional<ConsentData> cached;
        bool userConsent;
        bool send;
        bool ask;
    };
    // The initialisers are positional: the third value is the ask-again flag and the fourth the
    // consent given. askGiven differs from answeredGiven in the third value alone, and that is
    // enough to make both send and ask true.
    const ConsentData answeredGiven{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::Answered, false, true, false, GDPR::ConsentPopupType::Vl};
    // Asking follows the flag, not the state: this entry has never been seen, yet with the flag
    // false it is not asked about, though any answer is still sent.
    const ConsentData notSeen{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::NotSeen, false, false, false, GDPR::ConsentPopupType::Vl};
    const ConsentData askGiven{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::Answered, true, true, false, GDPR::ConsentPopupType::Vl};
    const ConsentData answeredRefused{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::Answered, false, false, false, GDPR::ConsentPopupType::Vl};
    const Case cases[] = {
        {"nothing cached", std::nullopt, true, true, true},
        {"same answer known", answeredGiven, true, false, false},
        {"other answer", answeredGiven, false, true, false},
        {"not seen", notSeen, false, true, false},
        {"given but asked again", askGiven, true, true, false},
        {"refused, not to ask", answeredRefused, false, false, false},
    };
    for (const Case& consent : cases) {
        SCOPED_TRACE(consent.name);
        ConsentManager manager;
        // A manager that was never given data is the "nothing cached" case, so the save is skipped
        // altogether rather than made with an empty list.
        if (consent.cached) manager.SaveConsentsData(GDPR::FetchConsentResult::Success, {*consent.cached});
        EXPECT_EQ(manager.ShouldSendConsentToServer(consent.userConsent), consent.send);
        EXPECT_EQ(manager.ShouldAskVelmoraConsent(), consent.ask);
    }
}

TEST(ConsentManagerTest, OnlySuccessfulAnswersFillTheCache) {
    ConsentManager manager;
    const ConsentData iab{GDPR::ConsentType::TargetedAds, GDPR::ConsentState::NotSeen, true, false, false, GDPR::ConsentPopupType::Iab};
    // Usable data is passed along with the error on purpose: the result code alone has to keep it
    // out of the cache.
    manager.SaveConsentsData(GDPR::FetchConsentResult::ServerError, {iab});
    manager.SavePolicies(GDPR::FetchConsentResult::ServerError, {"gdpr"});
    EXPECT_FALSE(manager.CachedConsentData());
    EXPECT_FALSE(manager.HasCountryConsentLegislation());
    // The default entry comes first, so code that simply cached the front of the list would fail
    // the popup check below.
    manager.SaveConsentsData(GDPR::FetchConsentResult::Success, {ConsentData{}, iab});
    manager.SavePolicies(GDPR::FetchConsentResult::Success, {"gdpr"});
    EXPECT_TRUE(manager.IsPopupConsentTypeIabCertified()) << "only the targeted-ads entry is cached";
    // An empty list under Success is a valid answer and replaces "gdpr". The Iab entry is still
    // cached, so the false below comes from the policies alone.
    manager.SavePolicies(GDPR::FetchConsentResult::Success, {});
    EXPECT_FALSE(manager.IsPopupConsentTypeIabCertified()) << "no policies, no form";
}

// The privacy facade over the preference-backed stub service, with the game's hooks.
class GdprManagerTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the player already exists when the first
    // engine object is created here.
    GdprManagerTest() {
        manager = &Engine::Object::Create("MainStatesManager").AddComponent<StatesManager::QVStatesManager>();
        gdpr = std::make_shared<UserPrivacy::GdprManager>(
            std::make_shared<Privacy::UserPrivacyImplementation>(manager, typeid(int)),
            std::make_shared<Privacy::UserAccountDeletionImplementation>(), UserPrivacy::CountryPrivacyData{});
    }

    // Keep the player declared first: members are destroyed in reverse order, so it outlives the
    // manager that gdpr holds.
    Testing::AppFlowPlayer player;
    StatesManager::QVStatesManager* manager = nullptr;
    std::shared_ptr<UserPrivacy::GdprManager> gdpr;
};

TEST_F(GdprManagerTest, SetupTwiceKeepsOneSubscription) {
    int answers = 0;
    // The address of the local counter serves as the subscription key, and the same key has to be
    // passed to Unsubscribe at the end. The list is static and the lambda refers to a local, so an
    // entry left behind would dangle after this test.
    GDPR::ConsentsAndPoliciesResponseListeners.Subscribe(Engine::SubscriberKey::Of(&answers),
                                                         [&](GDPR::FetchConsentResult, const std::vector<ConsentData>&, const std::vector<std::string>&) { ++answers; });
    // The stub answers at once; installing it makes the non-serverless road testable.
    GDPR::OverrideImplementation(std::make_shared<Services::GDRPStubImplementation>());
    gdpr->SetupGdpr("player", "token", false);
    gdpr->SetupGdpr("player", "token", false);
    // Two setups bring two answers, one each. No frame is stepped in between, because the stub
    // replies inside the call, which is also why the state below is already final.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(gdpr->FitchwellServerResponseState(), UserPrivacy::RequestState::FinishedWithSuccess);
    EXPECT_TRUE(gdpr->Consent.CachedConsentData().has_value());
    GDPR::ConsentsAndPoliciesResponseListeners.Unsubscribe(Engine::SubscriberKey::Of(&answers));
}

TEST_F(GdprManagerTest, AnEmptyUserIdEndsTheRequestWithAnError) {
    // The capture must exist before SetupGdpr is called, since the error is logged during that
    // call.
    Core::Testing::LogCapture log;
    gdpr->SetupGdpr("", "", true);
    // The request has to reach a finished state even though no fetch is possible, or code waiting
    // on it would never go on.
    EXPECT_EQ(gdpr->FitchwellServerResponseState(), UserPrivacy::RequestState::FinishedWithError);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No user id"));
}

TEST_F(GdprManagerTest, ThePrivacyPolicyIsAcceptedOnce) {
    // The call is static and needs no earlier SetupGdpr; its effect is read back from PlayerPrefs,
    // where accepting again leaves the value at 1.
    UserPrivacy::GdprManager::AcceptPrivacyPolicy();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UserPrivacy::GdprManager::PrivacyPolicyConsentKey), 1);
    Engine::PlayerPrefs::SetInt(UserPrivacy::GdprManager::PrivacyPolicyConsentKey, 1);
    UserPrivacy::GdprManager::AcceptPrivacyPolicy();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UserPrivacy::GdprManager::PrivacyPolicyConsentKey), 1);
}

TEST_F(GdprManagerTest, TheCertifiedFormsAnswerIsSentBeforeTheCallerHearsOfIt) {
    auto stub = std::make_shared<Services::GDRPStubImplementation>();
    GDPR::OverrideImplementation(stub);
    // Setup comes after the stub is installed, so that its fetch goes to the stub and fills the
    // cache before the form is requested.
    gdpr->SetupGdpr("player", "token", false);
    std::vector<bool> heard;
    gdpr->IabConsentManager->RequestConsentIfRequired([&](bool shown) { heard.push_back(shown); });
    // The desktop stand-in answers at once with no consent.
    player.StepFrames(2);
    // The callback reports that a form was shown, not what the user chose: it hears true here
    // while the stored consent is false.
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(gdpr->Consent.CachedConsentData()->state, GDPR::ConsentState::Answered) << "sent and fetched again";
    EXPECT_FALSE(gdpr->Consent.CachedConsentData()->consentIsGiven);

    // A later answer with nobody waiting is still sent, and invokes nothing.
    gdpr->IabConsentManager->OnConsentFinished(true);
    player.StepFrames(2);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(gdpr->Consent.CachedConsentData()->consentIsGiven);
}

// This test builds its own player instead of using the fixture, because the platform is chosen in
// the player's constructor.
TEST(IabConsentManagerTest, AShowFailureAnswersFalseOnceAndSendsNothing) {
    Testing::AppFlowPlayer player(Engine::RuntimePlatform::Android);
    Testing::FakeConsentLibrary library;
    library.showFails = true;
    auto& manager = Engine::Object::Create("MainStatesManager").AddComponent<StatesManager::QVStatesManager>();
    auto gdpr = std::make_shared<UserPrivacy::GdprManager>(std::make_shared<Privacy::UserPrivacyImplementation>(&manager, typeid(int)),
                                                           std::make_shared<Privacy::UserAccountDeletionImplementation>(),
                                                           UserPrivacy::CountryPrivacyData{});
    GDPR::OverrideImplementation(std::make_shared<Services::GDRPStubImplementation>());
    gdpr->SetupGdpr("player", "token", false);
    gdpr->IabConsentManager->Setup();
    // Preloading succeeds even though showing will fail, so the failure below comes from the show
    // step and not from a form that was never ready.
    EXPECT_EQ(gdpr->IabConsentManager->IabPopupPreloadState(), UserPrivacy::RequestState::FinishedWithSuccess);
    std::vector<bool> heard;
    gdpr->IabConsentManager->RequestConsentIfRequired([&](bool shown) { heard.push_back(shown); });
    player.StepFrames(2);
    // Exactly one false is expected: the caller must be released after a failure, but not called
    // twice.
    EXPECT_EQ(heard, std::vector<bool>{false});
    // A form that failed to appear must not be recorded as a refusal. The state stays NotSeen, so
    // the question remains open.
    EXPECT_EQ(gdpr->Consent.CachedConsentData()->state, GDPR::ConsentState::NotSeen) << "no answer sent";
}

// The answers are independent of each other: the game reports no ads, yet it still wants the
// targeted-ads popup and the consent question.
TEST(PrivacyHooksTest, TheGamesAnswers) {
    Testing::AppFlowPlayer player;
    auto& manager = Engine::Object::Create("MainStatesManager").AddComponent<StatesManager::QVStatesManager>();
    Privacy::UserPrivacyImplementation hooks(&manager, typeid(int));
    EXPECT_FALSE(hooks.ContainsAds());
    EXPECT_TRUE(hooks.ShowTargetedAdsPopupAtStart());
    EXPECT_TRUE(hooks.ShouldAskGDPRConsent());
    EXPECT_EQ(hooks.GetFitchwellEndpoint(), "empty");
    EXPECT_EQ(Privacy::UserAccountDeletionImplementation().GracePeriodDays(), 0);
}

TEST(PrivacyHooksTest, TheMenuWarningIsTriedUntilOneWasShown) {
    Testing::AppFlowPlayer player;
    auto& manager = Engine::Object::Create("MainStatesManager").AddComponent<StatesManager::QVStatesManager>();
    auto gdpr = std::make_shared<UserPrivacy::GdprManager>(std::make_shared<Privacy::UserPrivacyImplementation>(&manager, typeid(int)),
                                                           std::make_shared<Privacy::UserAccountDeletionImplementation>(),
                                                           UserPrivacy::CountryPrivacyData{});
    Privacy::AccountDeletionStatesListener listener;
    listener.Construct(gdpr, manager, typeid(int), typeid(long));
    // Entering the menu without a stored deadline must leave the shown flag false; otherwise the
    // second entry below would not try again.
    listener.OnEnterMainMenu({}, &manager);
    player.StepFrames(1);
    EXPECT_FALSE(listener.HasShownDeletionWarning()) << "no deadline stored";
    UserPrivacy::AccountDeletionPersistence::SaveDeadline(Services::UtcNow() + std::chrono::hours(24));
    listener.OnEnterMainMenu({}, &manager);
    // 25 frames of 0.1 seconds give the warning 2.5 seconds to appear, where the first entry had a
    // single frame.
    player.StepFrames(25, 0.1);
    EXPECT_TRUE(listener.HasShownDeletionWarning());
}

TEST(DeviceIdentifierTest, IsMadeOnceAndKept) {
    Testing::AppFlowPlayer player;
    const std::string first = Privacy::DeviceIdentifier::Get();
    // 36 characters is the length of a UUID in text form, 32 digits and four hyphens. Two
    // different identifiers would both pass this, hence the comparison of whole strings that
    // follows.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(Privacy::DeviceIdentifier::Get(), first);
}

}  // namespace
