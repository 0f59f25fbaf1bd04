#include "puzzle/drag/LineHighlightParticle.h"

#include "puzzle/board/LevelRepresentation.h"

namespace Velmora::BlockGame {

void LineHighlightParticle::Activate(Engine::Color color, bool isHorizontal, const LevelRepresentation& board) {
    GetTransform().SetLocalRotation((isHorizontal ? horizontalRotation : verticalRotation).z);
    Engine::SpriteRenderer* outline = outlineRenderer.Get();
    if (outline == nullptr) return;
    const Engine::Vector2 cell = board.ElementSize();
    const Engine::Vector2 area = board.AreaSize();
    outline->SetSize(isHorizontal ? Engine::Vector2{cell.y, area.x} : Engine::Vector2{cell.x, area.y});
    outline->SetColor(color.WithAlpha(1.0f));
}

}  // namespace Velmora::BlockGame
