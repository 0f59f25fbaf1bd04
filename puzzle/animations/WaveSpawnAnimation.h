#pragma once

#include "engine/tween/TweenCase.h"
#include "puzzle/animations/FadeTweenCase.h"
#include "puzzle/levels/LevelAnimation.h"

namespace Velmora::BlockGame {

// The waves over the empty cells: every empty cell takes a random block picture of the level's
// colours, the pictures fade in cell by cell along the wave, and after `fadeOutDelay` the start
// animation fades them out again; the lose animation leaves them up. The kinds differ only in
// how far along the wave a cell lies. One fade runs at a time; Clear kills it.
class WaveSpawnAnimation : public LevelAnimation {
public:
    // Seconds per cell and seconds per unit of wave distance.
    float elementFadeInDuration = 0.2f;
    float elementFadeInDelay = 0.06f;
    float elementFadeOutDuration = 0.16f;
    float elementFadeOutDelay = 0.06f;
    // The pause after the fade-in, before the fade-out or the end of the lose animation.
    float fadeOutDelay = 1.0f;

    Engine::RoutineBody PlayStartAnimation(LevelRepresentation& board, SimpleCallback onCompleted) override;
    Engine::RoutineBody PlayLoseAnimation(LevelRepresentation& board, SimpleCallback onCompleted) override;
    void Clear() override { tweenCase.Kill(); }

protected:
    virtual FadeTweenCase::WaveDistance Distance() const = 0;

private:
    static void FillEmptyCells(const LevelRepresentation& board);
    // Starts a fade over the cells empty now and returns its duration.
    float StartFade(const LevelRepresentation& board, float elementDuration, float elementDelay, Engine::Color from, Engine::Color to);

    Engine::TweenCase tweenCase;
};

// The wave that spreads from the lower-left cell: a cell's distance is its distance from (0, 0).
class DiagonalWaveSpawnAnimation final : public WaveSpawnAnimation {
protected:
    FadeTweenCase::WaveDistance Distance() const override;
};

// The wave that rises row by row: a cell's distance is its row.
class VerticelWaveSpawnAnimation final : public WaveSpawnAnimation {
protected:
    FadeTweenCase::WaveDistance Distance() const override;
};

}  // namespace Velmora::BlockGame
