#include "shell/haptics/Haptic.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "foundation/logging/Debug.h"
#include "shell/haptics/AndroidHapticWrapper.h"
#include "shell/haptics/HapticSave.h"
#include "shell/save/SaveController.h"

namespace Velmora::BlockGame {

namespace {

constexpr const char* SaveKey = "haptic";

struct HapticState {
    explicit HapticState(Engine::Runtime&) {
        if (Engine::Application::Platform() == Engine::RuntimePlatform::Android)
            wrapper = std::make_unique<AndroidHapticWrapper>();
    }

    bool isActive = true;
    bool isInitialized = false;
    bool verboseLogging = false;
    std::unique_ptr<BaseHapticWrapper> wrapper;
    HapticSave* save = nullptr;
    Engine::Event<bool> stateChanged;
};

HapticState& State() { return Engine::Runtime::Current().GetService<HapticState>(); }

}  // namespace

const HapticPattern Haptic::PATTERN_LIGHT{"light", {HapticEvent{1.0f, 0.0f, 0.0f, 0.3f}}};

void Haptic::Init() {
    HapticState& state = State();
    state.save = SaveController::GetSaveObject<HapticSave>(SaveKey);
    if (state.save != nullptr) state.isActive = state.save->IsActive;
    if (state.wrapper) {
        state.isInitialized = true;
        state.wrapper->Init();
        RegisterPattern(PATTERN_LIGHT);
    } else {
        Debug::LogWarning("[Haptic]: Unsupported platform");
    }
}

bool Haptic::IsActive() { return State().isActive; }

void Haptic::SetIsActive(bool value) {
    HapticState& state = State();
    state.isActive = value;
    if (state.save != nullptr) state.save->IsActive = value;
    SaveController::MarkAsSaveIsRequired();
    if (state.verboseLogging) Debug::Log(fmt::format("[Haptic]: Haptic state changed: {}", value ? "Active" : "Disabled"));
    state.stateChanged.Raise(value);
}

bool Haptic::IsInitialized() { return State().isInitialized; }

bool Haptic::VerboseLogging() { return State().verboseLogging; }

void Haptic::EnableVerboseLogging() { State().verboseLogging = true; }

BaseHapticWrapper* Haptic::WRAPPER() { return State().wrapper.get(); }

void Haptic::Play(const HapticData& data) { Play(data.Duration, data.Intensity); }

void Haptic::Play(float duration, float intensity) {
    HapticState& state = State();
    if (state.isActive && duration > 0.0f && state.wrapper) state.wrapper->Play(duration, intensity);
}

void Haptic::Play(const HapticPattern& pattern) { Play(pattern.ID); }

void Haptic::Play(const std::string& patternID) {
    HapticState& state = State();
    if (state.isActive && state.wrapper) state.wrapper->Play(patternID);
}

void Haptic::RegisterPattern(const HapticPattern& pattern) {
    if (BaseHapticWrapper* wrapper = WRAPPER()) wrapper->RegisterPattern(pattern);
}

Engine::Event<bool>& Haptic::StateChanged() { return State().stateChanged; }

}  // namespace Velmora::BlockGame
