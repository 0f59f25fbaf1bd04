#pragma once

#include <string_view>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentNode.h"
#include "engine/core/Transform.h"
#include "shell/effects/FloatingTextCase.h"

namespace Velmora::BlockGame {

// Builds a scene's floating-text templates from content ("effects/floatingTexts.json"): for each
// entry an inactive template object under the given parent with a world text and the behaviour
// of its kind, listed as FloatingTextCases for FloatingTextController::SetFloatingTextCases.
// Content errors throw ContentError naming the file and field.
//     {"floatingTexts": [{"name": "Hit", "kind": "Float" | "Hit" | "Following" | "Upgrades",
//                         "text": {"fontSize": 48, "characterSize": 0.5, "color": "#FFFFFF", "bold": false, "sortingOrder": 0},
//                         ...the kind's timings: "offset", "time", "easing", "scaleTime", "scaleCurve",
//                         "startScale", "delay", "disableDelay", "fadeDelay", "fadeTime"}]}
class FloatingTextTemplates {
public:
    static constexpr std::string_view ContentFile = "effects/floatingTexts.json";

    FloatingTextTemplates() = delete;

    static std::vector<FloatingTextCase> Build(Engine::ContentLoader& loader, Engine::Transform& parent);
    static std::vector<FloatingTextCase> Build(const Engine::ContentNode& file, Engine::Transform& parent);
};

}  // namespace Velmora::BlockGame
