/*
 * Builds small UI pieces as children of a given parent, with size and position read from a content
 * node. Node makes the bare placed object; Label, AddButton and CoinDisplay start from it and add
 * their graphics through AddText and AddImage. Those two switch raycasts off, so a piece takes
 * touches only where a builder switches them on again, as AddButton does for its picture.
 */
#include "scenes/menu/PageWidgets.h"

#include "battle/wallet/WalletCurrencyText.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/GameArt.h"

namespace Stonewake::Scenes::PageWidgets {

using Engine::Vector2;

Engine::Object& Node(const std::string& name, Engine::Transform& parent, Vector2 anchor, const Engine::ContentNode& node) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    // Both anchors are one point, so the size delta below is the object's full size and does not
    // change with the parent's size.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(node.Required<Vector2>("size"));
    rect.SetAnchoredPosition(node.Required<Vector2>("position"));
    return object;
}

Engine::Text& AddText(Engine::Object& object, const std::string& value, int fontSize, Engine::Color color, Engine::TextAnchor alignment) {
    Engine::Text& text = object.AddComponent<Engine::Text>();
    text.SetText(value);
    text.SetFontSize(fontSize);
    text.SetFontStyle(Engine::FontStyle::Bold);
    text.SetColor(color);
    text.SetAlignment(alignment);
    // A caption wider than its object runs past the edges on one line instead of wrapping.
    text.SetHorizontalOverflow(Engine::TextOverflow::Overflow);
    text.SetRaycastTarget(false);
    return text;
}

Engine::Object& Label(const std::string& name, Engine::Transform& parent, Vector2 anchor, const Engine::ContentNode& node, Engine::Color color) {
    Engine::Object& object = Node(name, parent, anchor, node);
    AddText(object, node.Required<std::string>("text"), node.Required<int>("fontSize"), color);
    return object;
}

Engine::Image& AddImage(Engine::Object& object, const std::shared_ptr<Engine::Sprite>& sprite, Engine::ImageType type, Engine::Color color) {
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetType(type);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Engine::Button& AddButton(const std::string& name, Engine::Transform& parent, Vector2 anchor, const Engine::ContentNode& node,
                          const std::string& caption, Engine::Color color, Engine::Text** label) {
    Engine::Object& object = Node(name, parent, anchor, node);
    Engine::Image& image = AddImage(object, GameArt::Get().button, Engine::ImageType::Sliced);
    // AddImage has just switched raycasts off, but this picture is the surface that the button is
    // pressed on.
    image.SetRaycastTarget(true);
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    Engine::Object& text = Engine::Object::Create("Label", &object.GetTransform());
    // The caption covers the whole button, so AddText's default middle-centre alignment centres it
    // on the picture.
    Engine::RectTransform::Of(text).StretchToParent();
    Engine::Text& added = AddText(text, caption, node.Required<int>("fontSize"), color);
    if (label != nullptr) *label = &added;
    return button;
}

Engine::Object& CoinDisplay(Engine::Transform& parent, Vector2 anchor, const Engine::ContentNode& node, Engine::Color color) {
    Engine::Object& currency = Node("Currency", parent, anchor, node);
    Engine::Object& icon = Engine::Object::Create("Coin Icon", &currency.GetTransform());
    Engine::RectTransform& iconRect = Engine::RectTransform::Of(icon);
    const Vector2 iconSize = node.Required<Vector2>("iconSize");
    iconRect.SetSizeDelta(iconSize);
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    // The icon hangs from the middle of the left edge. Half its width moves it fully inside: an
    // icon 40 wide sits at x 20 and covers 0 to 40.
    iconRect.SetAnchoredPosition({iconSize.x / 2.0f, 0.0f});
    AddImage(icon, GameArt::Get().star, Engine::ImageType::Simple);
    // The label takes its text from the wallet when it wakes.
    AddText(currency, "", node.Required<int>("fontSize"), color);
    currency.AddComponent<Velmora::LocalWallet::WalletCurrencyText>();
    return currency;
}

}  // namespace Stonewake::Scenes::PageWidgets
