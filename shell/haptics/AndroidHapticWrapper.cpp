#include "shell/haptics/AndroidHapticWrapper.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/java/IJavaObject.h"
#include "platform/java/JavaBridge.h"
#include "platform/java/JavaClass.h"
#include "shell/save/StringKey.h"

namespace Velmora::BlockGame {

namespace {

using Engine::Platform::JavaClass;
using Engine::Platform::JavaObject;

constexpr const char* VibrationEffectClass = "android.os.VibrationEffect";
constexpr const char* BuildVersionClass = "android.os.Build$VERSION";
// VibrationEffect and its API arrived with Android 8.0 (SDK 26).
constexpr int LastSdkWithoutEffects = 25;
constexpr std::int32_t NoRepeat = -1;

JavaObject RequireObject(JavaObject object, const char* what) {
    if (!object) throw std::runtime_error(fmt::format("{} is null", what));
    return object;
}

}  // namespace

std::int32_t AndroidHapticWrapper::Amplitude(float intensity) {
    return static_cast<std::int32_t>(std::clamp(intensity, 0.0f, 1.0f) * 254.0f + 1.0f);
}

std::int64_t AndroidHapticWrapper::Milliseconds(float seconds) { return static_cast<std::int64_t>(seconds * 1000.0f); }

AndroidHapticWrapper::AndroidHapticPattern AndroidHapticWrapper::Convert(const HapticPattern& pattern) {
    AndroidHapticPattern converted;
    float previousEnd = 0.0f;
    for (const HapticEvent& event : pattern.Pattern) {
        if (event.StartTime > previousEnd) {
            converted.Pattern.push_back(Milliseconds(event.StartTime - previousEnd));
            converted.Amplitudes.push_back(0);
        }
        converted.Pattern.push_back(Milliseconds(event.Duration));
        converted.Amplitudes.push_back(Amplitude(event.Intensity));
        previousEnd = event.StartTime + event.Duration;
    }
    return converted;
}

void AndroidHapticWrapper::Init() {
    registeredPatterns.clear();
    Try(
        [&] {
            const JavaClass player{std::string(Engine::Platform::JavaBridge::PlayerClassName)};
            const JavaObject activity = RequireObject(
                player.GetStatic(Engine::Platform::JavaBridge::CurrentActivityField).Object(), "The current activity");
            vibrationService = activity->Call("getSystemService", {"vibrator"}).Object();
            sdkVersion = JavaClass(BuildVersionClass).GetStatic("SDK_INT").Int();
        },
        "Failed to Initialize haptic module!");
}

void AndroidHapticWrapper::Play(float duration, float intensity) {
    if (!vibrationService) return;
    Try(
        [&] {
            const std::int64_t milliseconds = Milliseconds(duration);
            if (sdkVersion > LastSdkWithoutEffects) {
                const JavaObject effect =
                    JavaClass(VibrationEffectClass).CallStatic("createOneShot", {milliseconds, Amplitude(intensity)}).Object();
                vibrationService->Call("vibrate", {effect}).ThrowIfFailed();
            } else {
                vibrationService->Call("vibrate", {milliseconds}).ThrowIfFailed();
            }
        },
        "Failed to play haptic!");
}

void AndroidHapticWrapper::Play(const std::string& patternID) {
    const auto found = registeredPatterns.find(StringKey(patternID));
    if (found == registeredPatterns.end() || !vibrationService) return;
    const AndroidHapticPattern& pattern = found->second;
    Try(
        [&] {
            if (sdkVersion > LastSdkWithoutEffects) {
                const JavaObject effect = JavaClass(VibrationEffectClass)
                                              .CallStatic("createWaveform", {pattern.Pattern, pattern.Amplitudes, NoRepeat})
                                              .Object();
                vibrationService->Call("vibrate", {effect}).ThrowIfFailed();
            } else {
                vibrationService->Call("vibrate", {pattern.Pattern, NoRepeat}).ThrowIfFailed();
            }
        },
        fmt::format("Failed to play pattern with ID: {}!", patternID));
}

void AndroidHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    const std::int32_t key = StringKey(pattern.ID);
    if (!registeredPatterns.contains(key)) registeredPatterns.emplace(key, Convert(pattern));
}

}  // namespace Velmora::BlockGame
