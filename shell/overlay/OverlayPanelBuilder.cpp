#include "shell/overlay/OverlayPanelBuilder.h"

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "shell/effects/AuthoredGradient.h"
#include "shell/overlay/FadeOverlayPanel.h"
#include "shell/overlay/SwapOverlayPanel.h"

namespace Velmora::BlockGame {

namespace {

Engine::Ease::Type Easing(const Engine::ContentNode& node, std::string_view field) {
    if (!node.Has(field)) return Engine::Ease::Type::Linear;
    const std::string name = node.Required<std::string>(field);
    const std::optional<Engine::Ease::Type> easing = Engine::Ease::FromName(name);
    if (!easing) node.Fail(field, "unknown ease \"" + name + "\"");
    return *easing;
}

Engine::Object* BuildLoadingLabel(const Engine::ContentNode& node, Engine::Object& panel) {
    if (!node.Has("loading")) return nullptr;
    const Engine::ContentNode loading = node.Child("loading");
    Engine::Object& label = Engine::Object::Create("Loading", &panel.GetTransform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(label);
    rect.SetSizeDelta({800.0f, 120.0f});
    rect.SetAnchoredPosition(loading.Optional("position", Engine::Vector2{0.0f, 0.0f}));
    Engine::Text& text = label.AddComponent<Engine::Text>();
    text.SetText(loading.Required<std::string>("text"));
    text.SetFontSize(loading.Optional("fontSize", 48));
    text.SetColor(loading.Optional("color", Engine::Color::White()));
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return &label;
}

Engine::Component& BuildFade(const Engine::ContentNode& node, Engine::Object& panel) {
    Engine::Object& cover = Engine::Object::Create("Cover", &panel.GetTransform());
    Engine::RectTransform::Of(cover).StretchToParent();
    Engine::Image& image = cover.AddComponent<Engine::Image>();
    image.SetColor(node.Optional("color", Engine::Color::Black()));
    FadeOverlayPanel& fade = panel.AddComponent<FadeOverlayPanel>();
    fade.SetEasing(Easing(node, "showEasing"), Easing(node, "hideEasing"));
    fade.SetLoadingObject(BuildLoadingLabel(node, panel));
    return fade;
}

Engine::Component& BuildSwap(const Engine::ContentNode& node, Engine::Object& panel) {
    Engine::Object& strip = Engine::Object::Create("Strip", &panel.GetTransform());
    Engine::RawImage& image = strip.AddComponent<Engine::RawImage>();
    SwapOverlayPanel& swap = panel.AddComponent<SwapOverlayPanel>();
    swap.SetImage(&image);
    swap.SetGradient(AuthoredGradient(node.Child("gradient")));
    swap.SetLoadingObject(BuildLoadingLabel(node, panel));
    return swap;
}

}  // namespace

Engine::Component& OverlayPanelBuilder::Build(Engine::ContentLoader& loader, Engine::Transform& canvasRoot) {
    return Build(loader.Load(ContentFile), canvasRoot);
}

Engine::Component& OverlayPanelBuilder::Build(const Engine::ContentNode& node, Engine::Transform& canvasRoot) {
    const std::string kind = node.Required<std::string>("kind");
    if (kind != "Fade" && kind != "Swap") node.Fail("kind", "expected \"Fade\" or \"Swap\"");

    Engine::Object& panel = Engine::Object::Create("Overlay", &canvasRoot);
    Engine::RectTransform::Of(panel).StretchToParent();
    Engine::Canvas& canvas = panel.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(SortingOrder);
    panel.AddComponent<Engine::GraphicRaycaster>();
    return kind == "Fade" ? BuildFade(node, panel) : BuildSwap(node, panel);
}

}  // namespace Velmora::BlockGame
