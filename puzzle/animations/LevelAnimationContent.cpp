#include "puzzle/animations/LevelAnimationContent.h"

#include <string>

#include "puzzle/animations/InstantSpawnAnimation.h"
#include "puzzle/animations/WaveSpawnAnimation.h"

namespace Velmora::BlockGame {

namespace {

float Seconds(const Engine::ContentNode& node, std::string_view field, float fallback) {
    const float value = node.Optional<float>(field, fallback);
    if (!(value >= 0.0f)) node.Fail(field, "must be a number of seconds, not negative");
    return value;
}

template <class Wave>
std::shared_ptr<LevelAnimation> ReadWave(const Engine::ContentNode& node) {
    auto wave = std::make_shared<Wave>();
    wave->elementFadeInDuration = Seconds(node, "elementFadeInDuration", wave->elementFadeInDuration);
    wave->elementFadeInDelay = Seconds(node, "elementFadeInDelay", wave->elementFadeInDelay);
    wave->elementFadeOutDuration = Seconds(node, "elementFadeOutDuration", wave->elementFadeOutDuration);
    wave->elementFadeOutDelay = Seconds(node, "elementFadeOutDelay", wave->elementFadeOutDelay);
    wave->fadeOutDelay = Seconds(node, "fadeOutDelay", wave->fadeOutDelay);
    return wave;
}

std::shared_ptr<LevelAnimation> ReadAnimation(const Engine::ContentNode& node) {
    const auto kind = node.Required<std::string>("kind");
    if (kind == "DiagonalWave") return ReadWave<DiagonalWaveSpawnAnimation>(node);
    if (kind == "VerticalWave") return ReadWave<VerticelWaveSpawnAnimation>(node);
    if (kind == "Instant") return std::make_shared<InstantSpawnAnimation>();
    node.Fail("kind", "unknown animation kind \"" + kind + "\" (DiagonalWave, VerticalWave or Instant)");
}

}  // namespace

LevelAnimationContent LevelAnimationContent::Read(const Engine::ContentNode& file) {
    LevelAnimationContent content;
    content.animations.AddAll(file.Array("animations"), ReadAnimation);
    content.defaultSpawnAnimation = content.animations.Resolve(file, "defaultSpawnAnimation");
    content.failAnimation = content.animations.Resolve(file, "failAnimation");
    return content;
}

}  // namespace Velmora::BlockGame
