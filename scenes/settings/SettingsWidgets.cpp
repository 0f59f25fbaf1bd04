/*
 * Creates the basic pieces of the settings screens from plain values instead of content nodes.
 * Placed makes a positioned object, Label passes on to PageWidgets::AddText so that captions look
 * the same as on the other pages, and PanelButton joins a picture, a button and a caption.
 */
#include "scenes/settings/SettingsWidgets.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "scenes/game/GameArt.h"
#include "scenes/menu/PageWidgets.h"

namespace Stonewake::Scenes {

Engine::Object& SettingsWidgets::Placed(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size,
                                        Engine::Vector2 position) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::Text& SettingsWidgets::Label(Engine::Object& object, const std::string& value, int fontSize, Engine::Color color) {
    return PageWidgets::AddText(object, value, fontSize, color);
}

Engine::Button& SettingsWidgets::PanelButton(Engine::Object& button, Engine::Object& face, const std::string& caption, int fontSize,
                                             Engine::Color color) {
    Engine::Image& image = face.AddComponent<Engine::Image>();
    image.SetSprite(GameArt::Get().button);
    image.SetType(Engine::ImageType::Sliced);
    Engine::Button& made = button.AddComponent<Engine::Button>();
    // The button may sit on a larger parent object, so it has to be told which picture to use as
    // its graphic.
    made.SetTargetGraphic(&image);
    // The label hangs under the face and not under the button, so the caption stays centred on the
    // picture when the face is the smaller of the two.
    Engine::Object& label = Engine::Object::Create("Label", &face.GetTransform());
    Engine::RectTransform::Of(label).StretchToParent();
    Label(label, caption, fontSize, color);
    return made;
}

}  // namespace Stonewake::Scenes
