#pragma once

#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/tween/AnimationCurve.h"
#include "shell/init/InitModule.h"

namespace Velmora::BlockGame {

// "Tween": sets up the tween facility with its expected load and the custom ease curves, before
// anything starts a tween.
class TweenInitModule final : public InitModule {
public:
    static constexpr std::string_view Name = "Tween";

    std::vector<Engine::AnimationCurve> customEasingFunctions;
    int tweensUpdateCount = 300;
    int tweensFixedStepCount = 30;
    int tweensLateStepCount = 0;

    static TweenInitModule FromContent(const Engine::ContentNode& node);

    std::string_view ModuleName() const override { return Name; }
    void CreateComponent() override;
};

}  // namespace Velmora::BlockGame
