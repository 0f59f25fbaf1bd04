#pragma once

#include <string_view>

#include "engine/content/ContentNode.h"
#include "engine/core/Object.h"

namespace Velmora::BlockGame {

// Builds the system-message panel's template from content: an inactive object with its own
// overlay canvas (drawn above every page), a message panel with its text at the bottom and a
// loading panel with a status text and a turning icon, all wired into a SystemMessage.
// Content errors throw ContentError.
//     {"name": "System Messages", "referenceResolution": [1080, 1920], "sortingOrder": 1000,
//      "fontSize": 44, "panelColor": "#1B2340E6", "textColor": "#FFFFFF", "loadingText": "Loading.."}
class SystemMessageTemplate {
public:
    SystemMessageTemplate() = delete;

    static Engine::Object& Build(const Engine::ContentNode& node);
};

}  // namespace Velmora::BlockGame
