#pragma once

#include <memory>

#include "engine/math/Vector2Int.h"
#include "engine/render/Mesh.h"

namespace Velmora::BlockGame {

class LevelFigure;
class LevelRepresentation;
class PreviewParticleBehavior;
class SpriteData;

// The board's preview of a drop: the figure's cells shown at half opacity, and the rows and
// columns the drop would complete marked on their cells and shown by the preview effect (which
// may be absent). The board controller's preview operations run these. Main thread.
class BoardPreview {
public:
    static constexpr float ParticleDepth = -1.2f;

    BoardPreview() = delete;

    // Nothing where the figure does not fit at the anchor. The effect sits over the board area's
    // centre.
    static void Enable(LevelRepresentation& board, const SpriteData& spriteData, const LevelFigure& figure, Engine::Vector2Int anchor,
                       PreviewParticleBehavior* previewParticle, Engine::Vector3 areaCentre);
    static void Disable(LevelRepresentation& board, PreviewParticleBehavior* previewParticle);
    // One quad per cell marked as line preview (a cell in a row and a column once), rows from
    // the bottom, in the board centre's local space.
    static std::shared_ptr<Engine::Mesh> GenerateFlatMesh(const LevelRepresentation& board);
};

}  // namespace Velmora::BlockGame
