#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/tween/TweenCase.h"
#include "puzzle/board/LevelElementBehavior.h"

namespace Velmora::BlockGame {

class LevelRepresentation;

// One colour fade over the cells of a board that are empty when it is made: every cell fades
// from startColor to targetColor over its own window [startTime, endTime], where a cell starts
// `elementDelay` times its wave distance after the first and takes `elementDuration`. The
// windows are compared with the tween's normalised progress, as the board's animations have
// always timed them, so a fade whose longest window is under one finishes its cells early and
// holds them until the tween ends. Cells that go away are skipped. Main thread.
class FadeTweenCase {
public:
    // A cell's distance from where the wave starts, in steps of the per-cell delay.
    using WaveDistance = float (*)(Engine::Vector2Int cell);

    // Gives every empty cell the start colour at once.
    FadeTweenCase(const LevelRepresentation& board, float elementDuration, float elementDelay, WaveDistance distance, Engine::Color startColor,
                  Engine::Color targetColor);

    // The largest end time; 0 when no cell was empty.
    float Duration() const { return duration; }
    int ElementCount() const { return static_cast<int>(elements.size()); }

    // One step at normalised progress p in [0, 1].
    void Invoke(float progress);
    // The end state: every cell at the target colour.
    void DefaultComplete();

    // Runs the fade as a tween of Duration() seconds bound to owner.
    static Engine::TweenCase Start(std::shared_ptr<FadeTweenCase> fade, const Engine::Trackable& owner);

private:
    void Paint(std::size_t index, Engine::Color color);

    std::vector<Engine::Ref<LevelElementBehavior>> elements;
    std::vector<float> startTime;
    std::vector<float> endTime;
    Engine::Color startColor;
    Engine::Color targetColor;
    float duration = 0.0f;
};

}  // namespace Velmora::BlockGame
