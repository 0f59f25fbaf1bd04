#pragma once

namespace Engine {

// Simple draws the sprite at its own size; Sliced stretches it 9-slice to the renderer's size.
enum class SpriteDrawMode { Simple, Sliced };

}  // namespace Engine
