#include "puzzle/board/LevelAreaBehavior.h"

namespace Velmora::BlockGame {

namespace {
constexpr float BackgroundInset = 0.1f;
}

void LevelAreaBehavior::RecalculateSize(Engine::Vector2Int levelSize) {
    const float aspect = static_cast<float>(levelSize.x) / static_cast<float>(levelSize.y);
    Engine::Vector2 size;
    if (maxAreaSize.x / maxAreaSize.y > aspect) {
        size = {aspect * maxAreaSize.y, maxAreaSize.y};
    } else {
        size = {maxAreaSize.x, maxAreaSize.x / aspect};
    }
    if (backgroundSpriteRenderer) backgroundSpriteRenderer->SetSize(size - Engine::Vector2{BackgroundInset, BackgroundInset});
    areaSize = {size.x - 2.0f * borderOffset.x, size.y - 2.0f * borderOffset.y};
    elementSize = {areaSize.x / static_cast<float>(levelSize.x), areaSize.y / static_cast<float>(levelSize.y)};
}

void LevelAreaBehavior::ResizeSprites() {
    if (backgroundSpriteRenderer) backgroundSpriteRenderer->SetSize(maxAreaSize - Engine::Vector2{BackgroundInset, BackgroundInset});
}

}  // namespace Velmora::BlockGame
