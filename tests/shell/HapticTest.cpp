#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/java/FakeJavaClass.h"
#include "platform/java/JavaBridge.h"
#include "platform/java/JavaProxy.h"
#include "shell/haptics/AndroidHapticWrapper.h"
#include "shell/haptics/Haptic.h"
#include "shell/haptics/HapticSave.h"
#include "shell/save/SaveController.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using namespace Engine::Platform;
using Stonewake::Testing::HeadlessPlayer;

// An Android device as the Java bridge sees it: the player's activity, its vibrator service and
// the VibrationEffect factory, each recording the calls it gets.
class FakeAndroid {
public:
    explicit FakeAndroid(int sdk, bool vibratorFails = false) {
        auto activity = JavaProxy::Create("android.app.Activity");
        activity->On("getSystemService", [vibrator = vibrator](const JavaArgs& args) {
            return *args.at(0).TryGet<std::string>() == "vibrator" ? JavaValue(JavaObject(vibrator)) : JavaValue();
        });
        auto player = std::make_shared<FakeJavaClass>(std::string(JavaBridge::PlayerClassName));
        player->SetField(std::string(JavaBridge::CurrentActivityField), JavaObject(activity));
        auto version = std::make_shared<FakeJavaClass>("android.os.Build$VERSION");
        version->SetField("SDK_INT", sdk);
        for (const char* factory : {"createOneShot", "createWaveform"}) {
            effects->On(factory, [this](const JavaArgs&) {
                made.push_back(JavaProxy::Create("android.os.VibrationEffect"));
                return JavaValue(JavaObject(made.back()));
            });
        }
        vibrator->On("vibrate", [vibratorFails](const JavaArgs&) -> JavaValue {
            if (vibratorFails) throw JavaError(JavaFailure::JavaException, "java.lang.SecurityException: no VIBRATE permission");
            return {};
        });
        JavaBridge::RegisterFakeClass(player->Name(), player);
        JavaBridge::RegisterFakeClass(version->Name(), version);
        JavaBridge::RegisterFakeClass(effects->Name(), effects);
    }
    ~FakeAndroid() { JavaBridge::ClearFakeClasses(); }

    std::shared_ptr<JavaProxy> vibrator = JavaProxy::Create("android.os.SystemVibrator");
    std::shared_ptr<FakeJavaClass> effects = std::make_shared<FakeJavaClass>("android.os.VibrationEffect");
    std::vector<std::shared_ptr<JavaProxy>> made;
};

// The phone platform with the store and haptics initialised.
class AndroidSession {
public:
    explicit AndroidSession(int sdk, bool vibratorFails = false) : device(sdk, vibratorFails) {
        player.Boot();
        SaveController::Init(0.0f);
        Haptic::Init();
    }
    FakeAndroid device;
    HeadlessPlayer player{Engine::RuntimePlatform::Android};
};

TEST(Haptic, PresetsPlayOneShotsOfTheirLengthAndAmplitude) {
    AndroidSession phone(33);
    ASSERT_TRUE(Haptic::IsInitialized());
    const struct {
        HapticData preset;
        std::int64_t milliseconds;
        std::int32_t amplitude;
    } cases[] = {{Haptic::HAPTIC_LIGHT, 50, 1}, {Haptic::HAPTIC_MEDIUM, 80, 102}, {Haptic::HAPTIC_HARD, 120, 153}};
    for (const auto& c : cases) {
        phone.device.effects->ClearCalls();
        phone.device.vibrator->ClearCalls();
        Haptic::Play(c.preset);
        const auto made = phone.device.effects->CallsOf("createOneShot");
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].Args, (JavaArgs{c.milliseconds, c.amplitude}));
        const auto vibrated = phone.device.vibrator->CallsOf("vibrate");
        ASSERT_EQ(vibrated.size(), 1u);
        EXPECT_EQ(vibrated[0].Args, (JavaArgs{JavaObject(phone.device.made.back())}));
    }
}

TEST(Haptic, PatternsBecomeTimingsWithPausesAndPlayAsWaveforms) {
    const HapticPattern twoPulses("two", {HapticEvent{1.0f, 0.0f, 0.0f, 0.1f}, HapticEvent{1.0f, 0.0f, 0.3f, 0.1f}});
    const auto converted = AndroidHapticWrapper::Convert(twoPulses);
    EXPECT_EQ(converted.Pattern, (std::vector<std::int64_t>{100, 200, 100}));
    EXPECT_EQ(converted.Amplitudes, (std::vector<std::int32_t>{255, 0, 255}));

    AndroidSession phone(33);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    const auto waveforms = phone.device.effects->CallsOf("createWaveform");
    ASSERT_EQ(waveforms.size(), 1u);
    EXPECT_EQ(waveforms[0].Args, (JavaArgs{std::vector<std::int64_t>{300}, std::vector<std::int32_t>{255}, -1}));

    Haptic::Play(std::string("never registered"));
    EXPECT_EQ(phone.device.vibrator->CallsOf("vibrate").size(), 1u);
}

TEST(Haptic, OlderAndroidVibratesForPlainMilliseconds) {
    AndroidSession phone(25);
    Haptic::Play(0.08f, 1.0f);
    Haptic::Play(std::string("light"));
    EXPECT_TRUE(phone.device.effects->Calls().empty());
    const auto vibrated = phone.device.vibrator->CallsOf("vibrate");
    ASSERT_EQ(vibrated.size(), 2u);
    EXPECT_EQ(vibrated[0].Args, (JavaArgs{std::int64_t{80}}));
    EXPECT_EQ(vibrated[1].Args, (JavaArgs{std::vector<std::int64_t>{300}, -1}));
}

TEST(Haptic, NothingReachesTheVibratorWhenOffOrForAZeroDuration) {
    AndroidSession phone(33);
    Haptic::Play(0.0f, 1.0f);
    Haptic::SetIsActive(false);
    Haptic::Play(Haptic::HAPTIC_HARD);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    EXPECT_TRUE(phone.device.vibrator->Calls().empty());
}

TEST(Haptic, SwitchingOffIsAnnouncedAndSavedForTheNextRun) {
    {
        AndroidSession phone(33);
        std::vector<bool> announced;
        const Engine::SubscriberKey key = Engine::SubscriberKey::Of(&announced);
        Haptic::StateChanged().Subscribe(key, [&](bool active) { announced.push_back(active); });
        Haptic::SetIsActive(false);
        EXPECT_EQ(announced, std::vector<bool>{false});
        // The request alone makes an unforced save write.
        SaveController::Save(false);
        ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
    }
    AndroidSession restarted(33);
    EXPECT_FALSE(Haptic::IsActive());
}

TEST(Haptic, DesktopKeepsTheSwitchAndPlaysNothing) {
    SaveTest::LogLines log;
    HeadlessPlayer player;
    player.Boot();
    SaveController::Init(0.0f);
    Haptic::Init();
    EXPECT_FALSE(Haptic::IsInitialized());
    EXPECT_EQ(Haptic::WRAPPER(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[Haptic]: Unsupported platform"), 1);
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
    Haptic::SetIsActive(false);
    EXPECT_FALSE(SaveController::GetSaveObject<HapticSave>("haptic")->IsActive);
}

TEST(Haptic, FailingJavaCallsAreLoggedAndTheGameGoesOn) {
    SaveTest::LogLines log;
    {
        // A phone without the expected classes.
        HeadlessPlayer player(Engine::RuntimePlatform::Android);
        player.Boot();
        SaveController::Init(0.0f);
        Haptic::Init();
        Haptic::Play(Haptic::HAPTIC_LIGHT);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Haptic]: Failed to Initialize haptic module!"), 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, std::string(JavaBridge::PlayerClassName)), 1);
    }
    AndroidSession phone(33, true);
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Haptic]: Failed to play haptic!"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Haptic]: Failed to play pattern with ID: light!"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no VIBRATE permission"), 2);
}

}  // namespace
