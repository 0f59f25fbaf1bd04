/*
 * Runs the FitchwellSdk calls on the desktop and against the scripted Android library, and checks
 * what the listeners hear. One Recorder serves as both load and result listener and turns each
 * callback into a line of text, so a single vector shows content and order. The Android tests
 * create the player before the FakeConsentLibrary, whose constructor needs a current runtime, and
 * call Setup before the requests. The last test covers the text forms of ConsentMode alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "appflow/fitchwellsdkwrapper/api/FitchwellSdk.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/appflow/AppFlowPlayer.h"
#include "tests/appflow/FakeConsentLibrary.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using namespace Velmora::SDK::FitchwellSdkWrapper::API;
using Velmora::Core::Testing::LogCapture;
using Velmora::Testing::AppFlowPlayer;
using Velmora::Testing::FakeConsentLibrary;

// Records what the consent library answered and whether it was on the main thread.
struct Recorder : IConsentLoadListener, IConsentResultListener {
    void OnConsentLoaded() override { Note("loaded"); }
    void OnConsentFinished(bool consentGiven) override { Note(consentGiven ? "finished given" : "finished refused"); }
    void OnFailure(int32_t errorCode, const std::string& error) override { Note("failure " + std::to_string(errorCode) + " " + error); }
    // Takes no lock, so it relies on callbacks arriving on the main thread, where the test reads
    // the lines.
    void Note(const std::string& what) {
        lines.push_back(what);
        allOnMainThread = allOnMainThread && Engine::TaskScheduler::IsMainThread();
    }
    std::vector<std::string> lines;
    // One callback on another thread turns this false for good. It is also true when nothing was
    // called, so a test has to check the lines as well.
    bool allOnMainThread = true;
};

// No frame is stepped between the calls and the check, so the answers must come within the calls.
// Loading succeeds, but both form calls report a refusal, so a desktop run does not pass for one
// with consent.
TEST(FitchwellSdkTest, TheDesktopStandInAnswersAtOnce) {
    AppFlowPlayer player;
    LogCapture log;
    auto recorder = std::make_shared<Recorder>();
    FitchwellSdk::Setup(false);
    FitchwellSdk::LoadConsent(recorder);
    FitchwellSdk::RequestConsentIfRequired(recorder);
    FitchwellSdk::ManageConsent(recorder);
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"loaded", "finished refused", "finished refused"}));
    EXPECT_EQ(FitchwellSdk::GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_EQ(FitchwellSdk::GetConsentMode(), ConsentMode());
    EXPECT_FALSE(FitchwellSdk::GetConsentValue());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Fitchwell SDK is not supported on Editor"));
}

TEST(FitchwellSdkTest, AndroidAnswersReachTheListenersOnTheMainThreadHoweverTheyCome) {
    const FakeConsentLibrary::Answer ways[] = {FakeConsentLibrary::Answer::AtOnce, FakeConsentLibrary::Answer::AfterFrames,
                                               FakeConsentLibrary::Answer::FromWorkerThread};
    for (const FakeConsentLibrary::Answer way : ways) {
        SCOPED_TRACE(static_cast<int>(way));
        AppFlowPlayer player(Engine::RuntimePlatform::Android);
        FakeConsentLibrary library;
        library.answer = way;
        library.answerAfterFrames = 3;
        library.consentValue = true;
        auto recorder = std::make_shared<Recorder>();
        FitchwellSdk::Setup(false);
        FitchwellSdk::LoadConsent(recorder);
        FitchwellSdk::RequestConsentIfRequired(recorder);
        // Waits for two lines instead of a fixed number of frames, because an answer from a worker
        // thread has no fixed frame.
        ASSERT_TRUE(player.StepUntil([&] { return recorder->lines.size() == 2; }));
        // Two worker threads may answer in either order.
        std::ranges::sort(recorder->lines);
        EXPECT_EQ(recorder->lines, (std::vector<std::string>{"finished given", "loaded"}));
        EXPECT_TRUE(recorder->allOnMainThread);
    }
}

TEST(FitchwellSdkTest, AndroidQueriesReadTheLibrary) {
    AppFlowPlayer player(Engine::RuntimePlatform::Android);
    FakeConsentLibrary library;
    library.status = 3;
    library.consentValue = true;
    library.consentMode = {{"adStorage", 1}, {"analyticsStorage", 0}, {"adUserData", 2}};
    // The library already holds status 3 here, so Unknown shows that the query did not reach it.
    // After Setup the same 3 reads as Obtained.
    EXPECT_EQ(FitchwellSdk::GetConsentStatus(), ConsentStatus::Unknown) << "no activity before Setup";
    FitchwellSdk::Setup(false);
    EXPECT_EQ(FitchwellSdk::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(FitchwellSdk::GetConsentValue());
    // The arguments are analyticsStorage, adStorage, adUserData and adPersonalization. The
    // scripted 0 and 2 both read as false, and so does adPersonalization, which the map leaves
    // out; only adStorage, with 1, is true.
    EXPECT_EQ(FitchwellSdk::GetConsentMode(), ConsentMode(false, true, false, false)) << "only 1 grants";
}

// The library answers at once by default, so both failures are recorded without stepping a frame.
// Each keeps its own code and text on the way to the listener.
TEST(FitchwellSdkTest, LoadAndShowFailuresReachTheListener) {
    AppFlowPlayer player(Engine::RuntimePlatform::Android);
    auto recorder = std::make_shared<Recorder>();
    FakeConsentLibrary library;
    library.loadFails = true;
    library.showFails = true;
    FitchwellSdk::Setup(false);
    FitchwellSdk::LoadConsent(recorder);
    FitchwellSdk::RequestConsentIfRequired(recorder);
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"failure 3 load failed", "failure 7 show failed"}));
}

// A call that cannot reach Java must still answer its listener, or a flow waiting for consent
// would never go on.
TEST(FitchwellSdkTest, AMissingLibraryAnswersAsAFailure) {
    AppFlowPlayer player(Engine::RuntimePlatform::Android);
    FakeConsentLibrary library;
    // A phone without the consent library: the activity is there, the wrapper class is not.
    Engine::Platform::JavaBridge::RemoveFakeClass(FakeConsentLibrary::Wrapper::FitchwellSDKWrapperClassName);
    auto recorder = std::make_shared<Recorder>();
    LogCapture log;
    FitchwellSdk::Setup(false);
    FitchwellSdk::LoadConsent(recorder);
    FitchwellSdk::RequestConsentIfRequired(recorder);
    ASSERT_EQ(recorder->lines.size(), 2u);
    // Only the code -1 is fixed here; the text after it is left open.
    EXPECT_TRUE(recorder->lines[0].starts_with("failure -1")) << recorder->lines[0];
    EXPECT_TRUE(recorder->lines[1].starts_with("failure -1")) << recorder->lines[1];
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[FitchwellSdk] loadConsent failed"));
}

// Both replies fall due within the four frames, and both reach the second recorder. An answer goes
// to the listener registered when it arrives, not to the one that made the request. The default
// consentValue of false makes both read as refused.
TEST(FitchwellSdkTest, ASecondRequestReplacesTheFirstListener) {
    AppFlowPlayer player(Engine::RuntimePlatform::Android);
    FakeConsentLibrary library;
    library.answer = FakeConsentLibrary::Answer::AfterFrames;
    library.answerAfterFrames = 2;
    auto first = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    FitchwellSdk::Setup(false);
    FitchwellSdk::RequestConsentIfRequired(first);
    FitchwellSdk::RequestConsentIfRequired(second);
    player.StepFrames(4);
    EXPECT_TRUE(first->lines.empty());
    EXPECT_EQ(second->lines, (std::vector<std::string>{"finished refused", "finished refused"}));
}

// The compact form writes one digit per flag in constructor order, so true, false, true, true
// gives 1011. The long form names each flag on its own line.
TEST(ConsentModeTest, TextForms) {
    EXPECT_EQ(ConsentMode(true, false, true, true).ToStringCompact(), "1011");
    EXPECT_EQ(ConsentMode(true, false, false, true).ToString(),
              "[\n\tanalyticsStorage: True,\n\tadStorage: False,\n\tadUserData: False,\n\tadPersonalization: True\n]");
}

}  // namespace
