#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Stonewake::Scenes::ArtKit {

// The small steps every generated picture of the scenes shares: colours written as 0xRRGGBB,
// a blank texture to paint on, the inset rectangle of a panel and the finished, named sprite.

Engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f);
std::shared_ptr<Engine::Texture> Canvas(int width, int height);
Engine::Rect Inset(int width, int height, float margin);
// Applies the texture and makes the whole of it one sprite, both named; border is the 9-slice
// border in pixels on every side.
std::shared_ptr<Engine::Sprite> Finish(const std::shared_ptr<Engine::Texture>& texture, const char* name, float pixelsPerUnit,
                                       float border = 0.0f);

}  // namespace Stonewake::Scenes::ArtKit
