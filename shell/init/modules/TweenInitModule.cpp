#include "shell/init/modules/TweenInitModule.h"

#include "engine/tween/TweenSystem.h"
#include "shell/init/modules/AuthoredCurve.h"

namespace Velmora::BlockGame {

namespace {

int ReadCount(const Engine::ContentNode& node, std::string_view field, int fallback) {
    const int count = node.Optional<int>(field, fallback);
    if (count < 0) node.Fail(field, "must not be negative");
    return count;
}

}  // namespace

TweenInitModule TweenInitModule::FromContent(const Engine::ContentNode& node) {
    TweenInitModule module;
    if (node.Has("customEasingFunctions")) {
        for (const Engine::ContentNode& curve : node.Array("customEasingFunctions")) {
            module.customEasingFunctions.push_back(AuthoredCurve(curve));
        }
    }
    module.tweensUpdateCount = ReadCount(node, "tweensUpdateCount", module.tweensUpdateCount);
    module.tweensFixedStepCount = ReadCount(node, "tweensFixedStepCount", module.tweensFixedStepCount);
    module.tweensLateStepCount = ReadCount(node, "tweensLateStepCount", module.tweensLateStepCount);
    return module;
}

void TweenInitModule::CreateComponent() {
    Engine::TweenSettings settings;
    settings.updateCapacity = static_cast<std::size_t>(tweensUpdateCount);
    settings.fixedUpdateCapacity = static_cast<std::size_t>(tweensFixedStepCount);
    settings.lateUpdateCapacity = static_cast<std::size_t>(tweensLateStepCount);
    settings.customEasings = customEasingFunctions;
    if (Engine::TweenSystem* tweens = Engine::TweenSystem::Acquire()) tweens->Configure(settings);
}

}  // namespace Velmora::BlockGame
