#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A scripted clip's pose at one moment, relative to the object's own placement: an offset in
// local units, a turn in degrees, a scale factor and, when set, a tint of the sprite.
struct AnimationPose {
    Vector3 offset{};
    float rotation = 0.0f;
    Vector3 scale{1, 1, 1};
    std::optional<Color> tint;
};

// One state of an animator: a sequence of sprite frames, a scripted motion, or both. length is
// in seconds (frame clips default to frames / frameRate). A clip that does not loop holds its
// last pose at the end, or moves on to the state named next.
struct AnimationClip {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> frames;
    float frameRate = 12.0f;
    std::function<AnimationPose(float seconds)> motion;
    float length = 0.0f;
    bool loop = true;
    std::string next;

    // The clip's length in seconds: length when set, else the frames' running time.
    float Duration() const;
};

}  // namespace Engine
