#include "engine/render/animation/AnimationClip.h"

namespace Engine {

float AnimationClip::Duration() const {
    if (length > 0.0f) return length;
    if (!frames.empty() && frameRate > 0.0f) return static_cast<float>(frames.size()) / frameRate;
    return 0.0f;
}

}  // namespace Engine
