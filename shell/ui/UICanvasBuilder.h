#pragma once

#include <string>
#include <string_view>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentNode.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

// Builds the page controller's canvas of a content scene from content ("ui/canvas.json"): an
// object "Canvas" with a screen-space Canvas, a CanvasScaler that scales with the screen from the
// reference resolution, a hit tester, the UIController, a ScreenFitter (a resized window keeps
// the page fitted) and the authored overlay panel
// ("ui/overlay.json"). Pages go on objects made by CreatePageObject. The scene's root controller
// calls UIController::Init and InitPages itself. Content errors throw ContentError.
//     {"referenceResolution": [1080, 1920], "sortingOrder": 0, "overlay": true}
class UICanvasBuilder {
public:
    static constexpr std::string_view ContentFile = "ui/canvas.json";

    UICanvasBuilder() = delete;

    static UIController& Build(Engine::ContentLoader& loader, Engine::Transform* parent = nullptr);
    // A direct child of the controller's object stretched over the screen, with its own canvas
    // and hit tester; the caller adds the page component.
    static Engine::Object& CreatePageObject(UIController& controller, std::string name);
};

}  // namespace Velmora::BlockGame
