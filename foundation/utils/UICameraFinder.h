#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "foundation/utils/SearchMode.h"

namespace Velmora::Core {

// Sets up the canvas on its object when created: its render mode and plane distance, and the
// camera found by tag, by layer or as the main camera (inactive cameras of the loaded scenes
// count); with no match it logs and falls back to the main camera. When it starts it moves
// the canvas to its sorting layer. Main thread.
class UICameraFinder : public Engine::Component {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Core.UICameraFinder";

    Engine::CanvasRenderMode canvasRenderMode = Engine::CanvasRenderMode::ScreenSpaceCamera;
    float planeDistance = 100.0f;
    std::string sortingLayer = "Default";
    bool preserveScale = false;
    Engine::Vector3 initialScale{1, 1, 1};
    SearchMode searchMode = SearchMode::MainCamera;
    std::string tagText;
    int layer = 0;

    void Awake() override;
    void Start() override;

private:
    Engine::Camera* FindCamera() const;

    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Velmora::Core
