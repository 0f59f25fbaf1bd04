/*
 * Checks how the serverless consent service turns a country reply and four lists into a consent
 * record and policy names, and what it keeps between calls. A fetch delivers its result through a
 * static listener list, so the fixture's helper steps frames until its own listener has recorded
 * an answer. Replies come from a loopback server and are set before the fetch that needs them,
 * while the stored consent and policies live in the player prefs. The last test loads the lists
 * from files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "appflow/services/consent/GDPR.h"
#include "appflow/userprivacy/CountryPrivacyData.h"
#include "appflow/userprivacy/serverless/GDPRServerlessImplementation.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/json/RecordJson.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/network/Ip2Country.h"
#include "foundation/network/SharedHttp.h"
#include "tests/appflow/AppFlowPlayer.h"
#include "tests/support/LoopbackHttpsServer.h"
#include "tests/support/TestDataFolder.h"

namespace {

using Velmora::Services::GDPR;
using Velmora::UserPrivacy::CountryPrivacyData;
using Velmora::UserPrivacy::Serverless::GDPRServerlessImplementation;
using ConsentData = GDPR::ConsentData;

// Holds copies of what one listener call was given, because the vectors arrive by reference and
// may not outlast the call.
struct Answer {
    GDPR::FetchConsentResult result;
    std::vector<ConsentData> consents;
    std::vector<std::string> policies;
};

// The serverless service against a loopback country service whose reply the test sets.
class GDPRServerlessTest : public ::testing::Test {
protected:
    GDPRServerlessTest() {
        server.ServeScripted("/");
        server.Start();
        Velmora::Core::SharedHttp::Client().SetOptions(server.ClientOptions());
        Velmora::Core::Ip2Country::SetIp2CountryServiceUrl(server.Url("/"));
        GDPR::ConsentsAndPoliciesResponseListeners.Subscribe(Engine::SubscriberKey::Of(this),
                                                             [this](GDPR::FetchConsentResult result, const std::vector<ConsentData>& consents,
                                                                    const std::vector<std::string>& policies) {
                                                                 answers.push_back({result, consents, policies});
                                                             });
    }
    ~GDPRServerlessTest() override {
        // The listener list is static and outlives the fixture; a subscription left behind would
        // call into a destroyed object.
        GDPR::ConsentsAndPoliciesResponseListeners.Unsubscribe(Engine::SubscriberKey::Of(this));
        Velmora::Core::SharedHttp::Client().SetOptions({});
        Velmora::Core::Ip2Country::SetIp2CountryServiceUrl(std::string(Velmora::Core::Ip2Country::DefaultServiceUrl));
    }

    Answer Fetch(const std::shared_ptr<GDPRServerlessImplementation>& service) {
        // Taken before the call, so an answer that arrives during the call itself still counts as
        // new.
        const std::size_t before = answers.size();
        service->FetchCurrentConsentsAndPolicies(false);
        EXPECT_TRUE(player.StepUntil([&] { return answers.size() > before; }));
        return answers.back();
    }
    // In order: CMP, opt-in and opt-out countries, then opt-out states. FR is on two lists to test
    // their order, and CA stands both for a country and for a state.
    static CountryPrivacyData Lists() { return CountryPrivacyData{"FR\nDE\nUS", "BR\nFR", "US\nCA", "CA\nVA"}; }

    Velmora::Testing::AppFlowPlayer player;
    Stonewake::Testing::LoopbackHttpsServer server;
    std::vector<Answer> answers;
};

TEST_F(GDPRServerlessTest, CountriesMatchTheirListsInOrder) {
    struct Case {
        const char* reply;
        GDPR::ConsentPopupType popup;
        GDPR::ConsentState state;
        bool shouldAsk;
        std::vector<std::string> policies;
    };
    // The CA row has no region and still gets ccpa, so the states list does not apply to it as it
    // does to US. The code pt is on no list in either case, so its row says nothing about letter
    // case.
    const Case cases[] = {
        {R"({"country": {"code": "DE"}})", GDPR::ConsentPopupType::Iab, GDPR::ConsentState::NotSeen, true, {"gdpr"}},
        // Listed as CMP and opt-in: the CMP list is tried first.
        {R"({"country": {"code": "FR"}})", GDPR::ConsentPopupType::Iab, GDPR::ConsentState::NotSeen, true, {"gdpr"}},
        {R"({"country": {"code": "BR"}})", GDPR::ConsentPopupType::Vl, GDPR::ConsentState::NotSeen, true, {"gdpr"}},
        {R"({"country": {"code": "CA"}})", GDPR::ConsentPopupType::Vl, GDPR::ConsentState::NotSeen, false, {"ccpa"}},
        {R"({"country": {"code": "pt"}})", GDPR::ConsentPopupType::Unknown, GDPR::ConsentState::NotRelevant, false, {}},
    };
    // One service serves all five rows: as no consent is answered in between, each fetch looks the
    // country up again and replaces the stored policies.
    auto service = std::make_shared<GDPRServerlessImplementation>(Lists());
    for (const Case& country : cases) {
        SCOPED_TRACE(country.reply);
        server.SetReply(country.reply);
        const Answer answer = Fetch(service);
        EXPECT_EQ(answer.result, GDPR::FetchConsentResult::Success);
        ASSERT_EQ(answer.consents.size(), 1u);
        EXPECT_EQ(answer.consents[0].type, GDPR::ConsentType::TargetedAds);
        EXPECT_EQ(answer.consents[0].consentPopupType, country.popup);
        EXPECT_EQ(answer.consents[0].state, country.state);
        EXPECT_EQ(answer.consents[0].shouldAskConsent, country.shouldAsk);
        EXPECT_EQ(answer.policies, country.policies);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(GDPRServerlessImplementation::PoliciesKey), Engine::ToJson(country.policies));
    }
}

TEST_F(GDPRServerlessTest, UnitedStatesRegionsAreOptOutOnlyWhenListed) {
    // "US" is also on the CMP list of the fixture's lists: use lists where it is only opt-out.
    auto service = std::make_shared<GDPRServerlessImplementation>(CountryPrivacyData{"FR", "BR", "US\nCA", "CA\nVA"});
    // VA is a listed state and gives ccpa. NY is not listed, and US without a region matches no
    // state, so both end with no policy.
    server.SetReply(R"({"country": {"code": "US", "region": "VA"}})");
    EXPECT_EQ(Fetch(service).policies, std::vector<std::string>{"ccpa"});
    server.SetReply(R"({"country": {"code": "US", "region": "NY"}})");
    EXPECT_TRUE(Fetch(service).policies.empty());
    server.SetReply(R"({"country": {"code": "US"}})");
    EXPECT_TRUE(Fetch(service).policies.empty());
}

TEST_F(GDPRServerlessTest, CarriageReturnsKeepCodesFromMatching) {
    // The results fit a split at the line feed alone, which leaves "FR" and "DE" each with a
    // carriage return attached, equal to no plain code. The lists are built directly here, since
    // Load refuses such text.
    auto service = std::make_shared<GDPRServerlessImplementation>(CountryPrivacyData{"FR\r\nDE\r\n", "", "", ""});
    EXPECT_FALSE(service->IsCmpUser("FR"));
    auto last = std::make_shared<GDPRServerlessImplementation>(CountryPrivacyData{"FR\r\nDE", "", "", ""});
    EXPECT_TRUE(last->IsCmpUser("DE")) << "only a last code without a line break matches";
}

TEST_F(GDPRServerlessTest, AFailedLookupIsAnErrorAndStoresNothing) {
    auto service = std::make_shared<GDPRServerlessImplementation>(Lists());
    server.SetReply("", 500);
    const Answer failed = Fetch(service);
    EXPECT_EQ(failed.result, GDPR::FetchConsentResult::UnknownError);
    ASSERT_EQ(failed.consents.size(), 1u);
    EXPECT_EQ(failed.consents[0], ConsentData()) << "the stored consent (none yet) is handed on";
    EXPECT_TRUE(failed.policies.empty());
    // HasKey tells a missing record from a stored default one, which could look the same once
    // read.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GDPRServerlessImplementation::ConsentDataKey));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GDPRServerlessImplementation::PoliciesKey));
}

TEST_F(GDPRServerlessTest, AnAnsweredConsentIsHandedOnWithoutALookup) {
    auto service = std::make_shared<GDPRServerlessImplementation>(Lists());
    // The first fetch stores the popup type and policies that the last checks expect back; the
    // answer itself supplies neither.
    server.SetReply(R"({"country": {"code": "BR"}})");
    (void)Fetch(service);
    EXPECT_TRUE(service->SetUserAnswer(GDPR::ConsentType::TargetedAds, true));
    // Counted after the first lookup, so an equal count later proves that the second fetch sent no
    // request.
    const int asked = server.Requests();
    const Answer stored = Fetch(service);
    EXPECT_EQ(server.Requests(), asked);
    EXPECT_EQ(stored.result, GDPR::FetchConsentResult::Success);
    EXPECT_EQ(stored.consents[0].state, GDPR::ConsentState::Answered);
    EXPECT_TRUE(stored.consents[0].consentIsGiven);
    EXPECT_EQ(stored.consents[0].consentPopupType, GDPR::ConsentPopupType::Vl) << "the other fields stay";
    EXPECT_EQ(stored.policies, std::vector<std::string>{"gdpr"});
}

TEST(CountryPrivacyDataTest, TheShippedListsLoadAndAListWithCarriageReturnsIsRefused) {
    // The runtime knows where this tree's content is.
    Velmora::Testing::AppFlowPlayer player;
    const CountryPrivacyData shipped = CountryPrivacyData::Load(Engine::ContentLoader::DefaultRoot());
    // The line feed is part of the search, so a match also shows that no carriage return follows
    // DE.
    EXPECT_NE(shipped.CmpCountries.find("DE\n"), std::string::npos);
    EXPECT_NE(shipped.OptOutCountries.find("US"), std::string::npos);

    const auto root = Stonewake::Testing::TestDataFolder() / "content";
    std::filesystem::create_directories(root / "privacy");
    // All four files start out valid, so the one rewritten below is the sole cause of the error.
    for (const char* name : {"CmpCountries", "OptInCountries", "OptOutCountries", "OptOutStates"}) {
        std::ofstream(root / "privacy" / (std::string(name) + ".txt")) << "AA\nBB";
    }
    // Opening an ofstream truncates, so this replaces the valid list. The temporary stream closes
    // at the end of the statement, before Load reads the file.
    std::ofstream(root / "privacy" / "OptInCountries.txt") << "AA\r\nBB";
    try {
        (void)CountryPrivacyData::Load(root);
        // FAIL records the failure and returns from the test; it does not throw, so the catch
        // below cannot swallow it.
        FAIL() << "a list with carriage returns loaded";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("content/privacy/OptInCountries.txt"), std::string::npos) << error.what();
    }
}

}  // namespace
