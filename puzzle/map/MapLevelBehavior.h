#pragma once

#include "engine/math/Color.h"
#include "puzzle/map/MapLevelAbstractBehavior.h"

namespace Velmora::BlockGame::Map {

// The map's node kind: a number on a disc, coloured by the level's state, with an outline that
// marks the furthest reached level only. Main thread.
class MapLevelBehavior final : public MapLevelAbstractBehavior {
public:
    // Authored with the scene: number and disc colours of the furthest reached level (reached),
    // of passed levels (opened) and of levels not reached yet (closed).
    Engine::Color reachedText = Engine::Color::White();
    Engine::Color reachedCircle = Engine::Color::White();
    Engine::Color openedText = Engine::Color::White();
    Engine::Color openedCircle = Engine::Color::White();
    Engine::Color closedText = Engine::Color::White();
    Engine::Color closedCircle = Engine::Color::White();

    void InitOpen() override;
    void InitClose() override;
    void InitCurrent() override;

private:
    void Apply(Engine::Color text, Engine::Color circle, bool outline);
};

}  // namespace Velmora::BlockGame::Map
