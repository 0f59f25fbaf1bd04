#pragma once

#include <string_view>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentNode.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Velmora::BlockGame {

// Builds a scene's authored overlay panel from content ("ui/overlay.json") as a child "Overlay"
// of the page controller's canvas object, so Overlay::Init finds it: a canvas of its own drawn
// over the pages, stretched over the screen, with a fading or a sliding cover and an optional
// loading label. Content errors throw ContentError naming the file and field.
//     {"kind": "Fade", "color": "#000000", "showEasing": "OutQuad", "hideEasing": "InQuad",
//      "loading": {"text": "Loading...", "fontSize": 48, "color": "#FFFFFF", "position": [0, -200]}}
//     {"kind": "Swap", "gradient": <gradient>, "loading": {...}}
class OverlayPanelBuilder {
public:
    static constexpr std::string_view ContentFile = "ui/overlay.json";
    static constexpr int SortingOrder = 999;

    OverlayPanelBuilder() = delete;

    // The panel component (a FadeOverlayPanel or a SwapOverlayPanel).
    static Engine::Component& Build(Engine::ContentLoader& loader, Engine::Transform& canvasRoot);
    static Engine::Component& Build(const Engine::ContentNode& node, Engine::Transform& canvasRoot);
};

}  // namespace Velmora::BlockGame
