#pragma once

#include <string>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Velmora::BlockGame {

// One layout preset of the game screen: the reference screen it was made for (pixels and the
// longer side over the shorter one) and where the dock and the board go there (world units).
class ScreenSize {
public:
    ScreenSize(float width_, float height_, float aspectRatio_) : width(width_), height(height_), aspectRatio(aspectRatio_) {}

    std::string note;
    Engine::Vector3 dockPosition{};
    Engine::Vector2 areaSize{};
    Engine::Vector3 areaPosition{};

    const std::string& Note() const { return note; }
    float Width() const { return width; }
    float Height() const { return height; }
    float AspectRatio() const { return aspectRatio; }
    Engine::Vector3 DockPosition() const { return dockPosition; }
    Engine::Vector2 AreaSize() const { return areaSize; }
    Engine::Vector3 AreaPosition() const { return areaPosition; }

private:
    float width;
    float height;
    float aspectRatio;
};

}  // namespace Velmora::BlockGame
