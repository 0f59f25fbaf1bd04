#include "shell/init/modules/AuthoredCurve.h"

#include <vector>

namespace Velmora::BlockGame {

Engine::AnimationCurve AuthoredCurve(const Engine::ContentNode& node) {
    std::vector<Engine::Keyframe> keys;
    for (const Engine::ContentKeyframe& key : node.AsCurve())
        keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return Engine::AnimationCurve(std::move(keys));
}

}  // namespace Velmora::BlockGame
