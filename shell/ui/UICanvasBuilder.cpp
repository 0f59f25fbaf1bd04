#include "shell/ui/UICanvasBuilder.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "shell/overlay/OverlayPanelBuilder.h"
#include "shell/ui/ScreenFitter.h"

namespace Velmora::BlockGame {

UIController& UICanvasBuilder::Build(Engine::ContentLoader& loader, Engine::Transform* parent) {
    const Engine::ContentNode node = loader.Load(ContentFile);
    const Engine::Vector2 reference = node.Required<Engine::Vector2>("referenceResolution");
    if (!(reference.x >= 1.0f && reference.y >= 1.0f)) node.Fail("referenceResolution", "needs a width and height of at least 1");

    Engine::Object& root = Engine::Object::Create("Canvas", parent);
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(node.Optional("sortingOrder", 0));
    Engine::CanvasScaler& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(reference);
    root.AddComponent<Engine::GraphicRaycaster>();
    UIController& controller = root.AddComponent<UIController>();
    root.AddComponent<ScreenFitter>();
    if (node.Optional("overlay", true)) OverlayPanelBuilder::Build(loader, root.GetTransform());
    return controller;
}

Engine::Object& UICanvasBuilder::CreatePageObject(UIController& controller, std::string name) {
    Engine::Object& page = Engine::Object::Create(std::move(name), &controller.GetTransform());
    Engine::RectTransform::Of(page).StretchToParent();
    page.AddComponent<Engine::Canvas>();
    page.AddComponent<Engine::GraphicRaycaster>();
    return page;
}

}  // namespace Velmora::BlockGame
