#include "platform/attribution/DesktopAttributionClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/messaging/MessageTable.h"
#include "engine/core/Application.h"
#include "platform/attribution/AttributionCallbackNames.h"
#include "tests/support/HeadlessPlayer.h"

namespace Engine::Platform {
namespace {

using Names = AttributionCallbackNames;

// Records what the client answers, as the game's receiver would.
class AnswerRecorder final : public Component {
public:
    std::vector<std::pair<std::string, std::string>> answers;
    AnswerRecorder() {
        static const bool registered = (Register(Names::ConversionDataSuccess), Register(Names::ValidateReceiptError), true);
        (void)registered;
    }
    void Conversion(std::string text) { answers.emplace_back(Names::ConversionDataSuccess, std::move(text)); }
    void ValidationError(std::string text) { answers.emplace_back(Names::ValidateReceiptError, std::move(text)); }

private:
    static void Register(const char* name) {
        if (std::string(name) == Names::ConversionDataSuccess)
            MessageTable::Register<AnswerRecorder, std::string>(name, "System.String", &AnswerRecorder::Conversion);
        else
            MessageTable::Register<AnswerRecorder, std::string>(name, "System.String", &AnswerRecorder::ValidationError);
    }
};

struct DesktopAttributionClientFixture : ::testing::Test {
    Stonewake::Testing::HeadlessPlayer player;
    std::vector<std::string> lines;
    CallbackHandle listener;
    AnswerRecorder* receiver = nullptr;
    DesktopAttributionClient client;

    DesktopAttributionClientFixture() {
        player.Boot();
        listener = Log::AddListener([this](LogLevel, const std::string& text) { lines.push_back(text); });
        receiver = &Object::Create("Receiver").AddComponent<AnswerRecorder>();
    }
};

TEST_F(DesktopAttributionClientFixture, StartedItReportsAnOrganicInstallOnALaterFrame) {
    client.InitSdk("key", "app", &receiver->GetObject());
    client.StartSdk();
    client.StartSdk();
    EXPECT_TRUE(receiver->answers.empty());
    player.StepFrames(3);
    ASSERT_EQ(receiver->answers.size(), 1u);
    EXPECT_EQ(receiver->answers[0].first, Names::ConversionDataSuccess);
    EXPECT_NE(receiver->answers[0].second.find("\"af_status\":\"Organic\""), std::string::npos);
}

TEST_F(DesktopAttributionClientFixture, AStartBeforeInitialisationReportsNothing) {
    client.StartSdk();
    player.StepFrames(3);
    EXPECT_TRUE(receiver->answers.empty());
}

TEST_F(DesktopAttributionClientFixture, ValidationAnswersWithAnErrorSinceThereIsNoStore) {
    client.InitSdk("key", "app", &receiver->GetObject());
    client.ValidateAndSendInAppPurchase("public", "sig", "data", "1.00", "EUR", {}, &receiver->GetObject());
    player.StepFrames(3);
    ASSERT_EQ(receiver->answers.size(), 1u);
    EXPECT_EQ(receiver->answers[0].first, Names::ValidateReceiptError);
}

TEST_F(DesktopAttributionClientFixture, ADestroyedReceiverGetsNothing) {
    client.InitSdk("key", "app", &receiver->GetObject());
    client.StartSdk();
    Object::Destroy(&receiver->GetObject());
    player.StepFrames(3);
    SUCCEED();
}

TEST_F(DesktopAttributionClientFixture, NoKeyOrIdReachesTheLogOrItsFile) {
    const std::vector<std::string> secrets{"secret-dev-key", "secret-public-key", "secret-app-id", "secret-user"};
    client.SetIsDebug(true);
    client.InitSdk(secrets[0], secrets[2], &receiver->GetObject());
    client.EnableTCFDataCollection(true);
    client.StartSdk();
    client.SetCustomerUserId(secrets[3]);
    client.SendEvent("login", {{"realm", "guest"}});
    client.ValidateAndSendInAppPurchase(secrets[1], "sig", "data", "1.00", "EUR", {}, &receiver->GetObject());
    client.LogAdRevenue("net", 1, 0.5, "USD", {});
    client.AttributeAndOpenStore(secrets[2], "spring", {}, &receiver->GetObject());
    client.RecordCrossPromoteImpression(secrets[2], "spring", {});
    player.StepFrames(3);

    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::PersistentDataPath())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace Engine::Platform
