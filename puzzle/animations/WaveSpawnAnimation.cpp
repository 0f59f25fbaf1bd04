#include "puzzle/animations/WaveSpawnAnimation.h"

#include <cmath>
#include <memory>

#include "engine/tasks/Delay.h"
#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/turn/LevelController.h"

namespace Velmora::BlockGame {

namespace {

constexpr Engine::Color Transparent{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Engine::Color Opaque{1.0f, 1.0f, 1.0f, 1.0f};

float DiagonalDistance(Engine::Vector2Int cell) { return std::sqrt(static_cast<float>(cell.x * cell.x + cell.y * cell.y)); }
float RowDistance(Engine::Vector2Int cell) { return static_cast<float>(cell.y); }

}  // namespace

FadeTweenCase::WaveDistance DiagonalWaveSpawnAnimation::Distance() const { return DiagonalDistance; }
FadeTweenCase::WaveDistance VerticelWaveSpawnAnimation::Distance() const { return RowDistance; }

void WaveSpawnAnimation::FillEmptyCells(const LevelRepresentation& board) {
    const Engine::Vector2Int size = board.GridSize();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            LevelElementBehavior* cell = board.Cell(x, y);
            if (cell != nullptr && !cell->IsOccupied()) cell->SetSprite(LevelController::GetRandomElementSprite());
        }
    }
}

float WaveSpawnAnimation::StartFade(const LevelRepresentation& board, float elementDuration, float elementDelay, Engine::Color from,
                                    Engine::Color to) {
    auto fade = std::make_shared<FadeTweenCase>(board, elementDuration, elementDelay, Distance(), from, to);
    const float duration = fade->Duration();
    tweenCase.Kill();
    // Bound to the board's root, so a fade never outlives the cells it paints.
    tweenCase = FadeTweenCase::Start(std::move(fade), board.LevelTransform()->GetObject());
    return duration;
}

Engine::RoutineBody WaveSpawnAnimation::PlayStartAnimation(LevelRepresentation& board, SimpleCallback onCompleted) {
    return [this, board = &board, onCompleted](Engine::CancellationToken token) -> Engine::Task<void> {
        FillEmptyCells(*board);
        const float fadeIn = StartFade(*board, elementFadeInDuration, elementFadeInDelay, Transparent, Opaque);
        co_await Engine::Delay(fadeIn + fadeOutDelay, token);
        const float fadeOut = StartFade(*board, elementFadeOutDuration, elementFadeOutDelay, Opaque, Transparent);
        co_await Engine::Delay(fadeOut, token);
        if (onCompleted) onCompleted();
    };
}

Engine::RoutineBody WaveSpawnAnimation::PlayLoseAnimation(LevelRepresentation& board, SimpleCallback onCompleted) {
    return [this, board = &board, onCompleted](Engine::CancellationToken token) -> Engine::Task<void> {
        FillEmptyCells(*board);
        const float fadeIn = StartFade(*board, elementFadeInDuration, elementFadeInDelay, Transparent, Opaque);
        co_await Engine::Delay(fadeIn + fadeOutDelay, token);
        if (onCompleted) onCompleted();
    };
}

}  // namespace Velmora::BlockGame
