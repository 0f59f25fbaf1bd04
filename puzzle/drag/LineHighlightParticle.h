#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::BlockGame {

class LevelRepresentation;

// The outline over one line that a previewed drop would complete. Its sprite is authored long
// along its local y; rows turn it across. Rotations are Euler angles in degrees as authored; the
// game is flat, so only the turn about z shows. Main thread.
class LineHighlightParticle final : public Engine::Component {
public:
    // Authored with the highlight template.
    Engine::Ref<Engine::SpriteRenderer> outlineRenderer;
    Engine::Vector3 horizontalRotation{0.0f, 90.0f, -90.0f};
    Engine::Vector3 verticalRotation{-90.0f, 0.0f, 0.0f};

    // Sizes the outline to the line of the current board (thickness one cell, length the board
    // area) in the colour made opaque.
    // Sized to the board's line.
    void Activate(Engine::Color color, bool isHorizontal, const LevelRepresentation& board);
};

}  // namespace Velmora::BlockGame
