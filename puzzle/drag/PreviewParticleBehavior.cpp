#include "puzzle/drag/PreviewParticleBehavior.h"

#include "puzzle/board/LevelRepresentation.h"

namespace Velmora::BlockGame {

void PreviewParticleBehavior::Init() {
    previewParticle = GetObject().GetComponent<Engine::ParticleSystem>();
    GetObject().SetActive(false);
}

void PreviewParticleBehavior::Enable(std::shared_ptr<Engine::Mesh> mesh, Engine::Color color, int elementsCount, const std::vector<LineData>& lines,
                                     const LevelRepresentation& board) {
    GetObject().SetActive(true);
    if (Engine::ParticleSystem* system = previewParticle.Get()) {
        system->emission.rateOverTime = static_cast<float>(elementsCount * rateOverTimePerElement);
        system->shape.type = Engine::ParticleShapeType::Mesh;
        system->shape.mesh = std::move(mesh);
        system->main.startColor = Engine::MinMaxColor(color);
        system->Play();
    }
    ActivateHighlight(lines, board);
}

void PreviewParticleBehavior::Disable() {
    if (Engine::ParticleSystem* system = previewParticle.Get()) system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ClearLineHighlights();
    GetObject().SetActive(false);
}

void PreviewParticleBehavior::ActivateHighlight(const std::vector<LineData>& lines, const LevelRepresentation& board) {
    ClearLineHighlights();
    if (!lineHighlightParticleTemplate) return;
    for (const LineData& line : lines) {
        Engine::Object& copy = Engine::Object::Instantiate(*lineHighlightParticleTemplate, &GetTransform());
        copy.SetActive(true);
        copy.GetTransform().SetPosition(board.GetLineCenterPosition(line.center, line.isHorizontal));
        LineHighlightParticle* highlight = copy.GetComponent<LineHighlightParticle>();
        if (highlight == nullptr) continue;
        highlight->Activate(line.color, line.isHorizontal, board);
        activeLineHighlights.emplace_back(highlight);
    }
}

void PreviewParticleBehavior::ClearLineHighlights() {
    for (const auto& highlight : activeLineHighlights) {
        if (highlight) Engine::Object::Destroy(&highlight->GetObject());
    }
    activeLineHighlights.clear();
}

}  // namespace Velmora::BlockGame
