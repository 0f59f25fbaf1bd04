#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCase.h"
#include "puzzle/score/ComboSettings.h"

namespace Velmora::BlockGame {

// Turns cleared lines into a combo streak: every cleared line raises the counter, the lines of a
// turn are scored comboDelay seconds later (combo × lines × scorePerLine) with a tier's text, and
// a run of placements without a line ends the streak. One per "Game" scene; its static state
// belongs to the scene and the pending scoring is bound to the manager, so neither outlives it.
class ComboManager : public Engine::Component {
public:
    // One combo tier: from comboLevel on, its text, colour and sound.
    struct FloatingTextData {
        int comboLevel = 1;
        // An object carrying a ComboFloatingTextBehavior.
        Engine::Ref<Engine::Object> floatingTextTemplate;
        Engine::Color color = Engine::Color::White();
        std::shared_ptr<const Engine::AudioClip> audioClip;
        std::string text;

        int ComboLevel() const { return comboLevel; }
        Engine::Color Color() const { return color; }
        const std::shared_ptr<const Engine::AudioClip>& AudioClip() const { return audioClip; }
        const std::string& Text() const { return text; }
    };

    // Authored with the scene.
    float comboDelay = 0.2f;
    int stepsResetCounter = 3;
    bool shakeCamera = false;
    bool hapticFeedback = false;
    std::vector<FloatingTextData> floatingTexts;
    std::shared_ptr<const Engine::AudioClip> defaultComboSound;
    std::string defaultComboText;
    // An object carrying a ScoreFloatingTextBehavior.
    Engine::Ref<Engine::Object> scoreTextTemplate;

    // Raised with the combo counter after each line scoring, and with 0 when the streak ends.
    static inline Engine::Event<int> AmountChanged;

    // Takes the rules and tiers of content (templates and sounds stay as the scene set them).
    void ApplySettings(const ComboSettings& settings);
    void Init();
    void OnDestroy() override;

    // Once per cleared line, with the world position of the placed figure's anchor cell.
    static void IncreaseCombo(Engine::Vector3 position);
    // The countdown, once per placement after its line checks.
    static void OnElementPlaced();
    static void ResetCombo();
    static void ApplyCombo();
    // The line score, added to the score when above 0; 0 while line scores do not count.
    static int ApplyScore(int combo, int lines);
    // "{combo}" becomes "x{combo - 1}" from a combo of 3, and nothing below.
    static std::string FormatComboText(std::string_view text, int combo);
    void SpawnScoreText(int score);

    static int ComboCounter();
    static int LinesCollected();

private:
    static const FloatingTextData* TierFor(int combo);
    static void UnloadStatic();

};

}  // namespace Velmora::BlockGame
