#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Engine {

// Small sprites the engine itself needs, made on first use and shared: a soft round dot
// (default particle) and plain white (solid fills). Main thread only.
class StockSprites {
public:
    static const std::shared_ptr<Sprite>& SoftDot();
    static const std::shared_ptr<Sprite>& White();
};

}  // namespace Engine
