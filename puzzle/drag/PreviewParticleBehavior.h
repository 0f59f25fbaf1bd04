#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/particles/ParticleSystem.h"
#include "puzzle/drag/LineHighlightParticle.h"

namespace Velmora::BlockGame {

class LevelRepresentation;

// The effect over the lines a previewed drop would complete: particles rising from the cells of
// those lines (a mesh of their quads) and one highlight outline per line. On the board; its
// object is hidden while nothing is previewed. Main thread.
class PreviewParticleBehavior final : public Engine::Component {
public:
    // One previewed line: its row or column index, the colour of its highlight, and whether it is a row.
    struct LineData {
        int center = 0;
        Engine::Color color = Engine::Color::White();
        bool isHorizontal = false;

        LineData(int center_, Engine::Color color_, bool isHorizontal_) : center(center_), color(color_), isHorizontal(isHorizontal_) {}
    };

    // Authored with the scene: particles per second per previewed cell, and the highlight copied
    // for each previewed line (an inactive object carrying a LineHighlightParticle).
    int rateOverTimePerElement = 4;
    Engine::Ref<Engine::Object> lineHighlightParticleTemplate;

    void Init();
    void Enable(std::shared_ptr<Engine::Mesh> mesh, Engine::Color color, int elementsCount, const std::vector<LineData>& lines,
                const LevelRepresentation& board);
    void Disable();
    void ActivateHighlight(const std::vector<LineData>& lines, const LevelRepresentation& board);
    void ClearLineHighlights();

    Engine::ParticleSystem* PreviewParticle() const { return previewParticle.Get(); }
    int ActiveHighlightCount() const { return static_cast<int>(activeLineHighlights.size()); }

private:
    Engine::Ref<Engine::ParticleSystem> previewParticle;
    std::vector<Engine::Ref<LineHighlightParticle>> activeLineHighlights;
};

}  // namespace Velmora::BlockGame
