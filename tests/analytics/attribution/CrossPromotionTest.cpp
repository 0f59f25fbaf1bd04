/*
 * Follows a cross-promotion link from its text to the call that reaches the attribution client. A
 * table first checks link parsing alone, through UrlAttributionParametersBuilder. The fixture
 * tests then join parsed links with the fixed values of a newsfeed or lobby button attribution,
 * and read the result from CreateAttributionData or from the calls recorded by the fake client.
 * The manager needs its client and its Initialize call before an attribution uses it, which the
 * fixture constructor takes care of.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "analytics/attribution/AppsFlyerLogger.h"
#include "analytics/attribution/crosspromotions/AppsFlyerLobbyButtonAttribution.h"
#include "analytics/attribution/crosspromotions/AppsFlyerNewsfeedAttribution.h"
#include "analytics/attribution/crosspromotions/urlparsing/UrlAttributionParametersBuilder.h"
#include "analytics/attribution/crosspromotions/urlparsing/parsers/UrlQueryParser.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "tests/analytics/attribution/RecordingAppsFlyerManager.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace QV_AppsFlyer::CrossPromotions {
namespace {

using Dictionary = std::map<std::string, std::string>;
using Testing::RecordingAppsFlyerManager;
using UrlParsing::UrlAttributionParametersBuilder;
using UrlParsing::Parsers::UrlQueryParser;

TEST(CrossPromotionLinks, ParseAsTheTableSays) {
    // Keeps valid apart from refused: a link can parse without error and still lack the parameters
    // a valid set needs. Refused means that Error() holds a text, and in those rows the parameters
    // are empty too.
    struct Case {
        const char* name;
        std::string link;
        std::string destination;
        Dictionary parameters;
        bool valid;
        bool refused;
    };
    // Decoding turns "big+sale%21" into "big sale!", while the incomplete escapes in "50%" and
    // "Mine%2" stay as written. Items with no "=" or no key are dropped, and so are empty values,
    // so "af_sub3=" leaves no entry and that set is not valid. Repeated keys keep their order: a,
    // b and c become "a,b,c".
    const Case cases[] = {
        {"valid", "https://promo.example/go?c=spring&af_sub2=puzzle&af_sub3=racer&id=1234567", "1234567",
         {{"c", "spring"}, {"af_sub2", "puzzle"}, {"af_sub3", "racer"}, {"id", "1234567"}}, true, false},
        {"empty value dropped", "https://promo.example/go?c=spring&af_sub2=puzzle&af_sub3=&id=1", "1",
         {{"c", "spring"}, {"af_sub2", "puzzle"}, {"id", "1"}}, false, false},
        {"repeated keys joined", "https://promo.example/?id=7&tag=a&tag=b&tag=c", "7", {{"id", "7"}, {"tag", "a,b,c"}}, false, false},
        {"decoding and items without =", "https://promo.example/?c=big+sale%21&bad=50%&lone&=x&pid=Mine%2", "",
         {{"c", "big sale!"}, {"bad", "50%"}, {"pid", "Mine%2"}}, false, false},
        {"fragment is not query", "https://promo.example/?id=9#c=x", "9", {{"id", "9"}}, false, false},
        {"no query", "https://promo.example/app", "", {}, false, false},
        {"empty link", "", "", {}, false, false},
        {"relative link", "/go?id=1&c=x", "", {}, false, true},
        {"no host", "https:///go?id=1", "", {}, false, true},
        {"spaces", "https://promo.example/go?id=1 2", "", {}, false, true},
    };
    for (const Case& c : cases) {
        UrlAttributionParametersBuilder builder(c.link);
        const AttributionParameters parameters = builder.Build();
        EXPECT_EQ(parameters.destinationAppId, c.destination) << c.name;
        EXPECT_EQ(parameters.parametersDict, c.parameters) << c.name;
        EXPECT_EQ(parameters.IsValid(), c.valid) << c.name;
        // The builder's own message is printed on a mismatch, which shows why a link was refused.
        EXPECT_EQ(!builder.Error().empty(), c.refused) << c.name << ": " << builder.Error();
    }
}

// The player is declared first, so it is built before the manager's object is created and
// destroyed after the other members. The manager is only a reference to a component on an engine
// object; the fixture does not own it.
struct CrossPromotionFixture : ::testing::Test {
    Velmora::Core::Testing::FoundationPlayer player;
    std::shared_ptr<Engine::Platform::FakeAttributionClient> client = std::make_shared<Engine::Platform::FakeAttributionClient>();
    RecordingAppsFlyerManager& manager = Engine::Object::Create("Attribution").AddComponent<RecordingAppsFlyerManager>();

    CrossPromotionFixture() {
        manager.SetAttributionClient(client);
        // The third argument comes back as af_siteid in the tests below.
        manager.Initialize("key", "1", "com.velmora.stonewake", "");
    }
};

TEST_F(CrossPromotionFixture, ANewsfeedClickCarriesFixedMappedAndLinkValues) {
    // With both flags true the parameters say "urgent" and "video"; with both false, as in the
    // next test, they say "non_urgent" and "banner".
    AppsFlyerNewsfeedAttribution<RecordingAppsFlyerManager> newsfeed(
        "https://promo.example/go?c=spring&af_sub2=puzzle&af_sub3=racer&id=1234567", true, true, &manager);
    EXPECT_TRUE(newsfeed.ShouldAttributeWithAppsFlyer());
    const AttributionData data = newsfeed.CreateAttributionData();
    EXPECT_EQ(data.DestinationAppId, "1234567");
    EXPECT_EQ(data.CampaignId, "spring");
    // Three link values appear twice, under their own name and under a mapped one: af_sub3 "racer"
    // also as af_ad_id, af_sub2 "puzzle" as af_adset_id, and c "spring" as af_sub1. Comparing the
    // whole map also catches extra entries.
    const Dictionary expected{{"af_channel", "Velmora_Newsfeed"}, {"utm_source", "Velmora_Newsfeed"}, {"af_adset", "urgent"},
                              {"af_ad", "video"},  {"af_ad_type", "video"}, {"pid", "Cross Promo"}, {"af_click_lookback", "7d"},
                              {"af_viewthrough_lookback", "24h"}, {"af_media_type", "app"}, {"is_retargeting", "false"},
                              {"af_siteid", "com.velmora.stonewake"}, {"af_ad_id", "racer"}, {"af_adset_id", "puzzle"},
                              {"af_sub1", "spring"}, {"c", "spring"}, {"af_sub2", "puzzle"}, {"af_sub3", "racer"}, {"id", "1234567"}};
    EXPECT_EQ(data.Parameters, expected);

    newsfeed.AttributeAndOpenStore();
    newsfeed.RecordImpression();
    // An ASSERT, because the next line indexes the first call and must not run on an empty list.
    ASSERT_EQ(client->CallsNamed("attributeAndOpenStore").size(), 1u);
    EXPECT_EQ(client->CallsNamed("attributeAndOpenStore")[0].arguments[0], "1234567");
    EXPECT_EQ(client->CallsNamed("recordCrossPromoteImpression").size(), 1u);
}

// The link's pid "Partner" replaces the fixed "Cross Promo". Here af_sub3 is empty and af_sub2 is
// absent, so af_ad_id and af_adset_id are left out altogether instead of being sent empty.
TEST_F(CrossPromotionFixture, LinkValuesWinAndMissingMappedValuesAreLeftOut) {
    AppsFlyerNewsfeedAttribution<RecordingAppsFlyerManager> newsfeed("https://promo.example/go?c=spring&af_sub3=&pid=Partner&id=1", false,
                                                                     false, &manager);
    EXPECT_FALSE(newsfeed.ShouldAttributeWithAppsFlyer());
    const Dictionary parameters = newsfeed.CreateAttributionData().Parameters;
    EXPECT_EQ(parameters.at("pid"), "Partner");
    EXPECT_EQ(parameters.at("af_adset"), "non_urgent");
    EXPECT_EQ(parameters.at("af_ad"), "banner");
    EXPECT_EQ(parameters.count("af_ad_id"), 0u);
    EXPECT_EQ(parameters.count("af_adset_id"), 0u);
    EXPECT_EQ(parameters.at("af_sub1"), "spring");
}

// Without a scheme the link is not absolute. The error is kept for LinkError and logged, and both
// calls then stop before the client.
TEST_F(CrossPromotionFixture, ARefusedLinkIsReportedAndSendsNothing) {
    Velmora::Core::Testing::LogCapture log;
    AppsFlyerLogger::SetLogsEnabled(true);
    AppsFlyerNewsfeedAttribution<RecordingAppsFlyerManager> newsfeed("promo.example/go?id=1", false, false, &manager);
    EXPECT_NE(newsfeed.LinkError().find("not an absolute address"), std::string::npos);
    newsfeed.AttributeAndOpenStore();
    newsfeed.RecordImpression();
    EXPECT_TRUE(client->CallsNamed("attributeAndOpenStore").empty());
    EXPECT_TRUE(client->CallsNamed("recordCrossPromoteImpression").empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "APPSFLYER - Cross-promotion link refused"));
}

// ShouldAttributeWithAppsFlyer only advises the caller. The set here is incomplete but its link
// was not refused, so RecordImpression still sends, unlike the refused link above.
TEST_F(CrossPromotionFixture, TheLobbyButtonUsesItsOwnChannelAndAnInvalidSetStillSendsWhenAsked) {
    UrlAttributionParametersBuilder builder("");
    AppsFlyerLobbyButtonAttribution<RecordingAppsFlyerManager> lobby(builder, &manager);
    EXPECT_FALSE(lobby.ShouldAttributeWithAppsFlyer());
    const AttributionData data = lobby.CreateAttributionData();
    EXPECT_EQ(data.DestinationAppId, "");
    EXPECT_EQ(data.Parameters.at("af_channel"), "Velmora_Lobby_Button");
    EXPECT_EQ(data.Parameters.at("af_adset"), "non_urgent");
    EXPECT_EQ(data.Parameters.at("af_siteid"), "com.velmora.stonewake");
    // The incentivized variant has no attribution object in this test, so its provider is read
    // directly.
    EXPECT_EQ(ParametersProviders::Incentivized_LobbyButton().GetParameters().at("af_channel"), "Velmora_Lobby_Button_Incentivized");
    lobby.RecordImpression();
    EXPECT_EQ(client->CallsNamed("recordCrossPromoteImpression").size(), 1u);
}

}  // namespace
}  // namespace QV_AppsFlyer::CrossPromotions
