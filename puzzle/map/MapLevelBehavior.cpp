/*
 * Turns each look into one Apply call that differs only in its two colours and the outline flag.
 */
#include "puzzle/map/MapLevelBehavior.h"

#include "engine/core/Object.h"

namespace Velmora::BlockGame::Map {

void MapLevelBehavior::InitOpen() { Apply(openedText, openedCircle, false); }

void MapLevelBehavior::InitClose() { Apply(closedText, closedCircle, false); }

void MapLevelBehavior::InitCurrent() { Apply(reachedText, reachedCircle, true); }

void MapLevelBehavior::Apply(Engine::Color text, Engine::Color circle, bool outline) {
    if (MapLevelNumber* number = levelNumber.Get()) number->SetColor(text);
    if (Engine::SpriteRenderer* disc = chapterIcon.Get()) disc->SetColor(circle);
    // Set in both directions, so a node reused for another level loses the ring it had as the
    // current one.
    if (Engine::SpriteRenderer* ring = outlineIcon.Get()) ring->GetObject().SetActive(outline);
}

}  // namespace Velmora::BlockGame::Map
