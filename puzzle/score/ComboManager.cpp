#include "puzzle/score/ComboManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/SceneState.h"
#include "engine/tween/Tween.h"
#include "foundation/logging/Debug.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "puzzle/scene/CameraController.h"
#include "puzzle/score/ComboFloatingTextBehavior.h"
#include "puzzle/score/Score.h"
#include "puzzle/score/ScoreFloatingTextBehavior.h"
#include "shell/audio/AudioController.h"
#include "shell/haptics/Haptic.h"

namespace Velmora::BlockGame {

namespace {

// The combo's part of the scene's state.
struct ComboState {
    Engine::Ref<ComboManager> comboManager;
    std::vector<ComboManager::FloatingTextData> sortedFloatingTexts;
    Engine::Vector3 lastComboPosition{};
    int comboCounter = 0;
    int linesCollected = 0;
    int resetCounter = 0;
    Engine::TweenCase comboDelayTweenCase;
};

ComboState& State() { return Engine::SceneState<ComboState>(); }

}  // namespace

int ComboManager::ComboCounter() { return State().comboCounter; }
int ComboManager::LinesCollected() { return State().linesCollected; }

void ComboManager::ApplySettings(const ComboSettings& settings) {
    comboDelay = settings.comboDelay;
    stepsResetCounter = settings.stepsResetCounter;
    shakeCamera = settings.shakeCamera;
    hapticFeedback = settings.hapticFeedback;
    defaultComboText = settings.defaultComboText;
    // A tier keeps the template and sound the scene gave the tier at the same position.
    std::vector<FloatingTextData> tiers;
    for (std::size_t i = 0; i < settings.tiers.size(); ++i) {
        FloatingTextData tier = i < floatingTexts.size() ? floatingTexts[i] : FloatingTextData{};
        tier.comboLevel = settings.tiers[i].comboLevel;
        tier.color = settings.tiers[i].color;
        tier.text = settings.tiers[i].text;
        tiers.push_back(std::move(tier));
    }
    floatingTexts = std::move(tiers);
}

void ComboManager::Init() {
    ComboState& state = State();
    // A new game: a fresh part, whatever the last one held.
    state = {};
    state.comboManager = this;
    state.sortedFloatingTexts = floatingTexts;
    std::stable_sort(state.sortedFloatingTexts.begin(), state.sortedFloatingTexts.end(),
                     [](const FloatingTextData& a, const FloatingTextData& b) { return a.comboLevel < b.comboLevel; });
    state.resetCounter = stepsResetCounter + 1;
}

void ComboManager::OnDestroy() {
    // Teardown looks the state up without making it: it may already have gone with the scene.
    ComboState* state = Engine::FindSceneState<ComboState>();
    if (state == nullptr || state->comboManager.Get() == this || !state->comboManager) UnloadStatic();
}

void ComboManager::UnloadStatic() {
    if (ComboState* state = Engine::FindSceneState<ComboState>()) {
        state->comboCounter = 0;
        state->linesCollected = 0;
        state->resetCounter = 0;
        // The pending scoring is bound to the manager and dies with it.
        state->comboDelayTweenCase = {};
    }
    AmountChanged.Clear();
}

void ComboManager::IncreaseCombo(Engine::Vector3 position) {
    ComboState& state = State();
    ComboManager* manager = state.comboManager.Get();
    if (manager == nullptr) {
        Debug::LogError("[ComboManager]: no combo manager is set up; the line is not scored");
        return;
    }
    state.lastComboPosition = {position.x, position.y, position.z - 1.0f};
    ++state.comboCounter;
    ++state.linesCollected;
    state.comboDelayTweenCase.Kill();
    state.comboDelayTweenCase = Engine::Tween::DelayedCall(*manager, manager->comboDelay, [] { ApplyCombo(); });
    state.resetCounter = manager->stepsResetCounter + LevelDockBehavior::CurrentElementsAmount();
}

void ComboManager::OnElementPlaced() {
    ComboState& state = State();
    --state.resetCounter;
    if (state.resetCounter <= 0) ResetCombo();
}

void ComboManager::ResetCombo() {
    Debug::Log("Reset Combo called");
    State().comboCounter = 0;
    AmountChanged.Raise(0);
}

int ComboManager::ApplyScore(int combo, int lines) {
    if (!Score::IsActive() || Score::Data() == nullptr) return 0;
    const int score = combo * lines * Score::Data()->ScorePerLine();
    if (score > 0) Score::Add(score);
    return score;
}

const ComboManager::FloatingTextData* ComboManager::TierFor(int combo) {
    const FloatingTextData* tier = nullptr;
    for (const FloatingTextData& candidate : State().sortedFloatingTexts) {
        if (candidate.comboLevel <= combo) tier = &candidate;
    }
    return tier;
}

void ComboManager::ApplyCombo() {
    ComboState& state = State();
    ComboManager* manager = state.comboManager.Get();
    if (manager == nullptr) return;
    if (state.comboCounter <= 0 || state.sortedFloatingTexts.empty()) {
        if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->lineCollected);
    } else {
        const int score = ApplyScore(state.comboCounter, state.linesCollected);
        const FloatingTextData* tier = TierFor(state.comboCounter);
        ComboFloatingTextBehavior* comboText = nullptr;
        if (tier != nullptr && tier->floatingTextTemplate) {
            Engine::Object& copy = Engine::Object::Instantiate(*tier->floatingTextTemplate, state.lastComboPosition);
            comboText = copy.GetComponent<ComboFloatingTextBehavior>();
        }
        if (comboText != nullptr) {
            const std::string& text = tier->text.empty() ? manager->defaultComboText : tier->text;
            comboText->Completed.Subscribe(Engine::SubscriberKey::Of(*manager), [score] {
                const ComboState* current = Engine::FindSceneState<ComboState>();
                if (ComboManager* owner = current != nullptr ? current->comboManager.Get() : nullptr) owner->SpawnScoreText(score);
            });
            comboText->Activate(FormatComboText(text, state.comboCounter), tier->color);
        } else {
            manager->SpawnScoreText(score);
        }
        const auto& sound = tier != nullptr && tier->audioClip ? tier->audioClip : manager->defaultComboSound;
        if (sound) AudioController::PlaySound(sound);
    }
    if (manager->hapticFeedback) Haptic::Play(Haptic::HAPTIC_MEDIUM);
    if (manager->shakeCamera) CameraController::ShakeCombo();
    state.linesCollected = 0;
    AmountChanged.Raise(state.comboCounter);
}

std::string ComboManager::FormatComboText(std::string_view text, int combo) {
    static constexpr std::string_view Tag = "{combo}";
    const std::string replacement = combo >= 3 ? fmt::format("x{0}", combo - 1) : std::string();
    std::string result;
    std::size_t start = 0;
    for (std::size_t found = text.find(Tag); found != std::string_view::npos; found = text.find(Tag, start)) {
        result.append(text.substr(start, found - start)).append(replacement);
        start = found + Tag.size();
    }
    result.append(text.substr(start));
    return result;
}

void ComboManager::SpawnScoreText(int score) {
    if (score <= 0 || !Score::IsActive() || !scoreTextTemplate) return;
    Engine::Object& copy = Engine::Object::Instantiate(*scoreTextTemplate, State().lastComboPosition);
    if (auto* text = copy.GetComponent<ScoreFloatingTextBehavior>()) text->Activate(std::to_string(score), Engine::Color::White());
}

}  // namespace Velmora::BlockGame
