#include "shell/ui/SystemMessageTemplate.h"

#include <string>

#include "engine/art/StockSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "shell/ui/SystemMessage.h"

namespace Velmora::BlockGame {

namespace {

Engine::RectTransform& Rect(Engine::Object& object, Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::Text& AddLabel(Engine::Object& parent, const std::string& value, int fontSize, Engine::Color color, bool takesClicks) {
    Engine::Object& object = Engine::Object::Create("Text", &parent.GetTransform());
    Engine::RectTransform::Of(object).StretchToParent();
    Engine::Text& text = object.AddComponent<Engine::Text>();
    text.SetText(value);
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(takesClicks);
    return text;
}

}  // namespace

Engine::Object& SystemMessageTemplate::Build(const Engine::ContentNode& node) {
    const Engine::Vector2 reference = node.Required<Engine::Vector2>("referenceResolution");
    if (!(reference.x >= 1.0f && reference.y >= 1.0f)) node.Fail("referenceResolution", "needs a width and height of at least 1");
    const int fontSize = node.Required<int>("fontSize");
    const Engine::Color panelColor = node.Required<Engine::Color>("panelColor");
    const Engine::Color textColor = node.Required<Engine::Color>("textColor");

    Engine::Object& root = Engine::Object::Create(node.Required<std::string>("name"));
    root.SetActive(false);
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(node.Optional("sortingOrder", 1000));
    Engine::CanvasScaler& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(reference);
    root.AddComponent<Engine::GraphicRaycaster>();

    Engine::Object& message = Engine::Object::Create("Message Panel", &root.GetTransform());
    Engine::RectTransform& messageRect = Rect(message, {0.5f, 0.0f}, {0.0f, 220.0f}, {reference.x * 0.8f, fontSize * 3.0f});
    message.AddComponent<Engine::Image>().SetSprite(Engine::StockSprites::White());
    message.GetComponent<Engine::Image>()->SetColor(panelColor);
    Engine::Text& messageText = AddLabel(message, "", fontSize, textColor, true);

    Engine::Object& loading = Engine::Object::Create("Loading Panel", &root.GetTransform());
    Engine::RectTransform::Of(loading).StretchToParent();
    Engine::Image& dim = loading.AddComponent<Engine::Image>();
    dim.SetSprite(Engine::StockSprites::White());
    dim.SetColor(panelColor);
    dim.SetRaycastTarget(true);
    Engine::Object& icon = Engine::Object::Create("Loading Icon", &loading.GetTransform());
    Engine::RectTransform& iconRect = Rect(icon, {0.5f, 0.5f}, {0.0f, 80.0f}, {96.0f, 96.0f});
    Engine::Image& iconImage = icon.AddComponent<Engine::Image>();
    iconImage.SetSprite(Engine::StockSprites::White());
    iconImage.SetColor(textColor);
    Engine::Object& status = Engine::Object::Create("Loading Status", &loading.GetTransform());
    Rect(status, {0.5f, 0.5f}, {0.0f, -60.0f}, {reference.x * 0.8f, fontSize * 1.5f});
    Engine::Text& statusText = AddLabel(status, node.Optional<std::string>("loadingText", "Loading.."), fontSize, textColor, false);

    SystemMessage& panel = root.AddComponent<SystemMessage>();
    panel.messagePanelRectTransform = messageRect;
    panel.messageText = messageText;
    panel.loadingPanelObject = loading;
    panel.loadingStatusText = statusText;
    panel.loadingIconRectTransform = iconRect;
    return root;
}

}  // namespace Velmora::BlockGame
