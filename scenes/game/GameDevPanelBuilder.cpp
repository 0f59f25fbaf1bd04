#include "scenes/game/GameDevPanelBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/devpanel/DevPanelGameButtons.h"
#include "scenes/settings/SettingsWidgets.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;
using Engine::Vector2;
using Action = DevPanelGameButtons::Action;

constexpr Vector2 TopLeft{0.0f, 1.0f};

Engine::Object& Placed(const std::string& name, Engine::Transform& parent, Vector2 size, Vector2 position) {
    return SettingsWidgets::Placed(name, parent, TopLeft, size, position);
}

}  // namespace

DevPanel& BuildGameDevPanel(Engine::ContentLoader& content) {
    const Engine::ContentNode node = content.Load("settings/devpanel.json");
    const Engine::ContentNode colors = node.Child("colors");
    const Engine::Color textColor = colors.Required<Engine::Color>("text");

    Engine::Object& root = Engine::Object::Create("Dev Panel");
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(node.Required<int>("sortingOrder"));
    Engine::CanvasScaler& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(node.Required<Vector2>("referenceResolution"));
    root.AddComponent<Engine::GraphicRaycaster>();

    Engine::Object& safeArea = Engine::Object::Create("Safe Area", &root.GetTransform());
    Engine::RectTransform::Of(safeArea).StretchToParent();

    const Engine::ContentNode toggleNode = node.Child("toggle");
    Engine::Object& toggle = Placed("Toggle Button", safeArea.GetTransform(), toggleNode.Required<Vector2>("size"), toggleNode.Required<Vector2>("position"));
    // A button too, for its pressed tint; the panel listens to the toggle's own presses and releases.
    SettingsWidgets::PanelButton(toggle, toggle, toggleNode.Required<std::string>("text"), toggleNode.Required<int>("fontSize"), textColor);
    toggle.GetComponent<Engine::Image>()->SetColor(colors.Required<Engine::Color>("toggle"));

    Engine::Object& container = Engine::Object::Create("Buttons", &safeArea.GetTransform());
    Engine::RectTransform::Of(container).StretchToParent();
    const Engine::ContentNode buttons = node.Child("buttons");
    const Vector2 size = buttons.Required<Vector2>("size");
    const Vector2 first = buttons.Required<Vector2>("firstPosition");
    const float spacing = buttons.Required<float>("spacing");
    // The adventure button shares the fourth place with the previous button: only one of them
    // is ever shown, so the column has no gap in either mode.
    auto button = [&](const char* field, int place) -> Engine::Button& {
        Engine::Object& object = Placed(std::string(field) + " Button", container.GetTransform(), size, first + Vector2{0.0f, -spacing * static_cast<float>(place)});
        return SettingsWidgets::PanelButton(object, object, buttons.Required<std::string>(field), buttons.Required<int>("fontSize"), textColor);
    };

    DevPanel& panel = root.AddComponent<DevPanel>();
    panel.safeAreaRectTransform = Engine::RectTransform::Of(safeArea);
    panel.buttonsContainer = Engine::RectTransform::Of(container);
    panel.panelToggleButton = toggle;
    DevPanelGameButtons& gameButtons = root.AddComponent<DevPanelGameButtons>();
    gameButtons.failLevelButton = button("fail", 0);
    gameButtons.completeLevelButton = button("complete", 1);
    gameButtons.restartLevelButton = button("restart", 2);
    gameButtons.prevLevelButton = button("previous", 3);
    gameButtons.nextLevelButton = button("next", 4);
    gameButtons.classicModeButton = button("classic", 5);
    gameButtons.adventureModeButton = button("adventure", 3);
    gameButtons.devPanel = panel;
    return panel;
}

}  // namespace Stonewake::Scenes
