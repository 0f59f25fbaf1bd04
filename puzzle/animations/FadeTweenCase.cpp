#include "puzzle/animations/FadeTweenCase.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "puzzle/board/LevelRepresentation.h"

namespace Velmora::BlockGame {

FadeTweenCase::FadeTweenCase(const LevelRepresentation& board, float elementDuration, float elementDelay, WaveDistance distance,
                             Engine::Color startColor_, Engine::Color targetColor_)
    : startColor(startColor_), targetColor(targetColor_) {
    const Engine::Vector2Int size = board.GridSize();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            LevelElementBehavior* cell = board.Cell(x, y);
            if (cell == nullptr || cell->IsOccupied()) continue;
            const float start = distance({x, y}) * elementDelay;
            elements.emplace_back(cell);
            startTime.push_back(start);
            endTime.push_back(start + elementDuration);
            duration = std::max(duration, start + elementDuration);
            Paint(elements.size() - 1, startColor);
        }
    }
}

void FadeTweenCase::Invoke(float progress) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const float window = endTime[i] - startTime[i];
        const float t = window == 0.0f ? 0.0f : Engine::Mathf::Clamp01((progress - startTime[i]) / window);
        Paint(i, Engine::Color::LerpUnclamped(startColor, targetColor, t));
    }
}

void FadeTweenCase::DefaultComplete() {
    for (std::size_t i = 0; i < elements.size(); ++i) Paint(i, targetColor);
}

void FadeTweenCase::Paint(std::size_t index, Engine::Color color) {
    LevelElementBehavior* cell = elements[index].Get();
    if (cell == nullptr) return;
    if (Engine::SpriteRenderer* renderer = cell->spriteRenderer.Get()) renderer->SetColor(color);
}

Engine::TweenCase FadeTweenCase::Start(std::shared_ptr<FadeTweenCase> fade, const Engine::Trackable& owner) {
    const float seconds = fade->Duration();
    return Engine::Tween::Custom(
        owner, seconds, [fade](float progress) { fade->Invoke(progress); }, [fade] { fade->DefaultComplete(); });
}

}  // namespace Velmora::BlockGame
