#include "shell/effects/AuthoredGradient.h"

#include <string>
#include <vector>

namespace Velmora::BlockGame {

namespace {

float UnitValue(const Engine::ContentNode& node, std::string_view field) {
    const float value = node.Required<float>(field);
    if (!(value >= 0.0f && value <= 1.0f)) node.Fail(field, "must lie between 0 and 1");
    return value;
}

}  // namespace

Engine::Gradient AuthoredGradient(const Engine::ContentNode& node) {
    std::vector<Engine::GradientColorKey> colors;
    if (node.Has("colors")) {
        for (const Engine::ContentNode& key : node.Array("colors")) colors.push_back({key.Required<Engine::Color>("color"), UnitValue(key, "time")});
    }
    std::vector<Engine::GradientAlphaKey> alphas;
    if (node.Has("alphas")) {
        for (const Engine::ContentNode& key : node.Array("alphas")) alphas.push_back({UnitValue(key, "alpha"), UnitValue(key, "time")});
    }
    const std::string mode = node.Optional<std::string>("mode", "Blend");
    if (mode != "Blend" && mode != "Fixed") node.Fail("mode", "expected \"Blend\" or \"Fixed\"");
    return Engine::Gradient(std::move(colors), std::move(alphas), mode == "Fixed" ? Engine::GradientMode::Fixed : Engine::GradientMode::Blend);
}

}  // namespace Velmora::BlockGame
