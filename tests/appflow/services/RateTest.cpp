/*
 * Checks how the rating prompt is started, shown and reported through the native module, with
 * FakeVlLibraries in its place. The callbacks handed over at the start are kept by the fake, and
 * the tests call them from other threads as the module might. Such reports take effect only when
 * the player steps a frame on the main thread. GameRate covers the native prompt, and
 * CustomPromptRate covers a game that draws its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "appflow/services/rate/CApiRateImplementation.h"
#include "appflow/services/rate/GameRate.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/appflow/services/FakeVlLibraries.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using Velmora::Services::GameRate;
using Velmora::Services::RateManager;
using Velmora::Services::RateSettings;
using Velmora::Services::Testing::FakeVlLibraries;
using Velmora::Core::Testing::FoundationPlayer;

// The preference that holds how many prompts were shown. One test sets it before the manager is
// created, to see the count picked up.
constexpr const char* ShownKey = "rate_num_shown_version_versionString";

// A game that shows a prompt of its own and keeps the two answers it is given.
class CustomPromptRate final : public RateManager {
public:
    std::optional<RateSettings> GetSettings() override {
        RateSettings settings;
        // With the native prompt off, the module is started with a popupBehaviour callback, which
        // leads to CustomRatePopupBehaviour below.
        settings.WillUseNativePopup = false;
        return settings;
    }
    std::function<void()> rate, cancel;

protected:
    void CustomRatePopupBehaviour(std::function<void()> rate_, std::function<void()> cancel_) override {
        rate = std::move(rate_);
        cancel = std::move(cancel_);
    }
    bool RateIsEnabled() override { return true; }
    bool ConditionsAreMet() override { return true; }
    std::string GetVersionString() override { return "custom"; }
    void OnPopupShown() override {}
    void OnPopupDismissed() override {}
};

// Plain functions, because a C callback cannot carry captured state; the counts therefore live in
// statics of the fake.
void RateAnswer() { ++FakeVlLibraries::rateAnswers; }
void CancelAnswer() { ++FakeVlLibraries::cancelAnswers; }

class RateTest : public ::testing::Test {
protected:
    FoundationPlayer player;
    FakeVlLibraries fake;
};

// Adding the component is enough to start the module; no Initialize call is needed here. The
// recorded text holds eleven of the arguments, and the four flow callbacks checked below make up
// the fifteen.
TEST_F(RateTest, TheGameStartsTheNativeModuleWithItsFifteenArguments) {
    GameRate& rate = Engine::Object::Create("Boot").AddComponent<GameRate>();
    EXPECT_EQ(GameRate::Instance(), &rate);
    const std::vector<std::string> expected = {
        "vl_connection_load_helper",
        "vl_rate_startWithDelegate 1 100.000000 2 0.000000 0 rate_descr rate_invite rate_later rate_ok NULL 0",
    };
    EXPECT_EQ(fake.Calls(), expected);
    EXPECT_NE(fake.willAppear, nullptr);
    EXPECT_NE(fake.didAppear, nullptr);
    EXPECT_NE(fake.willDisappear, nullptr);
    EXPECT_NE(fake.didDisappear, nullptr);
}

TEST_F(RateTest, ReportsFromAnotherThreadAreAppliedOnTheNextFrameInOrder) {
    Engine::PlayerPrefs::SetInt(ShownKey, 3);
    GameRate& rate = Engine::Object::Create("Boot").AddComponent<GameRate>();
    EXPECT_EQ(rate.NumPopupsShownInCurrentVersion(), 3);
    std::thread([&] {
        fake.willAppear();
        fake.didAppear();
        // Each didAppear adds one to the stored count and willAppear adds nothing, so the 3 set
        // above becomes 5. The thread is joined before the check, so a prompt not yet showing
        // cannot be explained by a late thread.
        fake.didAppear();
    }).join();
    EXPECT_FALSE(rate.IsShowingPopup()) << "nothing is applied off the main thread";
    player.StepFrames(1);
    EXPECT_TRUE(rate.IsShowingPopup());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ShownKey), 5);
    std::thread([&] { fake.didDisappear(); }).join();
    player.StepFrames(1);
    EXPECT_FALSE(rate.IsShowingPopup());
}

TEST_F(RateTest, AnEmptyIdentifierAsksForTheDefaultPrompt) {
    GameRate& rate = Engine::Object::Create("Boot").AddComponent<GameRate>();
    fake.booleanAnswer = 1;
    rate.ShowPopupOnConditions();
    rate.ShowPopupOnConditions("");
    rate.ShowPopupOnConditions("level_won");
    EXPECT_TRUE(rate.IsShowingPopup());
    std::vector<std::string> calls = fake.Calls();
    // Drops the connection helper and the start call, which come from adding the component.
    calls.erase(calls.begin(), calls.begin() + 2);  // the start
    // Every request asks first whether a prompt may be shown, even when one was requested before.
    // The empty identifier gives the same call as no identifier.
    const std::vector<std::string> expected = {
        "vl_rate_canShowRatePopup", "vl_rate_showRatePopup", "vl_rate_canShowRatePopup", "vl_rate_showRatePopup",
        "vl_rate_canShowRatePopup", "vl_rate_showRatePopupWithId level_won",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(RateTest, AGameWithItsOwnPromptGetsEachAnswerForOneUse) {
    CustomPromptRate& rate = Engine::Object::Create("Boot").AddComponent<CustomPromptRate>();
    rate.Initialize();
    ASSERT_NE(fake.popupBehaviour, nullptr);
    std::thread([&] { fake.popupBehaviour(&RateAnswer, &CancelAnswer); }).join();
    EXPECT_FALSE(rate.rate) << "the prompt is asked for on the main thread";
    player.StepFrames(1);
    ASSERT_TRUE(rate.rate && rate.cancel);
    // Each answer works once, and the two are independent: using up rate leaves cancel usable.
    rate.rate();
    rate.rate();
    rate.cancel();
    rate.cancel();
    EXPECT_EQ(FakeVlLibraries::rateAnswers, 1);
    EXPECT_EQ(FakeVlLibraries::cancelAnswers, 1);
}

TEST_F(RateTest, ReportsForAManagerThatIsGoneAreDropped) {
    Engine::Object& boot = Engine::Object::Create("Boot");
    boot.AddComponent<GameRate>();
    // Copied while the manager lives, since the module could still call this pointer after the
    // manager is gone.
    const VlRateFlowCallback didAppear = fake.didAppear;
    Engine::Object::Destroy(&boot);
    player.StepFrames(1);
    std::thread([&] { didAppear(); }).join();
    // A new implementation gives the late report something that could pick it up on the next
    // frame. Without it, the missing key would prove little.
    Engine::Object::Create("Drain").AddComponent<Velmora::Services::CApiRateImplementation>();
    player.StepFrames(1);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(ShownKey));
}

}  // namespace
