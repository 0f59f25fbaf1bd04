/*
 * Builds the whole menu from content, or clears the scene and quits when that content is bad.
 * Build makes the camera, then the canvas and its pages, and last the root object with its
 * controllers, since these rely on what stands before them. The page builders share one pattern:
 * create the page object, fill it with widgets, then add the page's component and hand it
 * references to those widgets. BuildMenuScene wraps it all, so a content error from any builder
 * ends in the same cleanup.
 */
#include "scenes/menu/MenuScene.h"

#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/menu/MenuController.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/menu/UILogin.h"
#include "puzzle/menu/UIMainMenu.h"
#include "puzzle/scene/GameData.h"
#include "scenes/menu/MenuSkillTreeBuilder.h"
#include "scenes/menu/MenuMapBuilder.h"
#include "scenes/menu/PageWidgets.h"
#include "scenes/settings/SettingsPanelBuilder.h"
#include "shell/effects/FloatingTextController.h"
#include "shell/effects/ParticlesController.h"
#include "shell/skins/SkinController.h"
#include "shell/ui/UICanvasBuilder.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;
using Engine::Vector2;
using namespace PageWidgets;

// Palette shared by the login, adventure and main-menu pages. The skill-tree page reads its own
// from its own content.
struct Colors {
    Engine::Color title;
    Engine::Color text;
    Engine::Color muted;
    Engine::Color backdrop;
};

Engine::Object& Page(UIController& ui, const char* name) {
    Engine::Object& page = UICanvasBuilder::CreatePageObject(ui, name);
    return page;
}

// The page's component is added after its widgets, so its references can be filled in one go at
// the end.
void BuildLogin(const Engine::ContentNode& node, UIController& ui, const Colors& colors) {
    constexpr Vector2 Middle{0.5f, 0.5f};
    Engine::Object& page = Page(ui, "UILogin");
    Engine::Transform& root = page.GetTransform();
    Engine::Object& logo = Label("Logo", root, Middle, node.Child("logo"), colors.title);
    Label("Tagline", root, Middle, node.Child("tagline"), colors.muted);
    const Engine::ContentNode play = node.Child("play");
    Engine::Button& playButton = AddButton("Play Button", root, Middle, play, play.Required<std::string>("text"), colors.text);

    const Engine::ContentNode links = node.Child("links");
    // Both links are children of this container and placed relative to it, so the pair moves or
    // hides as one.
    Engine::Object& container = Node("Links", root, Middle, links);
    const float spacing = links.Required<float>("spacing");
    // Captures the locals by reference, which is fine because it is called only inside this
    // function.
    auto link = [&](const char* name, const std::string& caption, float x) -> Engine::Button& {
        Engine::Object& object = Engine::Object::Create(name, &container.GetTransform());
        Engine::RectTransform& rect = Engine::RectTransform::Of(object);
        // The spacing is the distance between the two links' centres, and each link is 20 narrower
        // than it, which leaves a gap between their touch areas. A spacing of 220 gives links 200
        // wide at -110 and 110, with 20 between them. The height comes from the content's size,
        // whose width is used for the container only.
        rect.SetSizeDelta({spacing - 20.0f, links.Required<Vector2>("size").y});
        rect.SetAnchoredPosition({x, 0.0f});
        Engine::Text& text = AddText(object, caption, links.Required<int>("fontSize"), colors.muted);
        // These buttons have no picture behind them, so the text itself must catch the pointer;
        // without this there would be nothing to press.
        text.SetRaycastTarget(true);
        Engine::Button& button = object.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&text);
        return button;
    };
    Engine::Button& privacy = link("Privacy Button", links.Required<std::string>("privacy"), -spacing / 2.0f);
    Engine::Button& terms = link("Terms Button", links.Required<std::string>("terms"), spacing / 2.0f);

    Velmora::Login::UILogin& login = page.AddComponent<Velmora::Login::UILogin>();
    login.playButton = playButton;
    login.logoImage = logo;
    login.linksContainer = container;
    login.privacyButton = privacy;
    login.TermsAndConditionsButton = terms;
}

void BuildAdventure(const Engine::ContentNode& node, UIController& ui, const Colors& colors) {
    constexpr Vector2 Middle{0.5f, 0.5f};
    Engine::Object& page = Page(ui, "UIAdventure");
    // The title, buttons and coins hang under this rectangle and not under the page. The component
    // receives the same rectangle below, so changing it shifts all of them together.
    Engine::Object& safeArea = Engine::Object::Create("Safe Area", &page.GetTransform());
    Engine::RectTransform::Of(safeArea).StretchToParent();
    Engine::Transform& root = safeArea.GetTransform();

    // Anchors are shares of the parent with y pointing up: {0.5, 1} is the middle of the top edge,
    // {1, 1} the top right corner and {0, 1} the top left one.
    Label("Title", root, {0.5f, 1.0f}, node.Child("title"), colors.title);
    const Engine::ContentNode play = node.Child("play");
    // Filled in by AddButton through its last argument, because the caption's text object is made
    // inside that call.
    Engine::Text* playLabel = nullptr;
    Engine::Button& playButton = AddButton("Play Button", root, Middle, play, play.Required<std::string>("text"), colors.text, &playLabel);
    const Engine::ContentNode skillTree = node.Child("skillTree");
    Engine::Button& skillTreeButton =
        AddButton("Skill Tree Button", root, Middle, skillTree, skillTree.Required<std::string>("text"), colors.text);
    const Engine::ContentNode settings = node.Child("settings");
    Engine::Button& settingsButton =
        AddButton("Settings Button", root, {1.0f, 1.0f}, settings, settings.Required<std::string>("text"), colors.muted);

    Engine::Object& currency = CoinDisplay(root, {0.0f, 1.0f}, node.Child("coins"), colors.title);

    UIAdventure& adventure = page.AddComponent<UIAdventure>();
    adventure.safeAreaRectTransform = Engine::RectTransform::Of(safeArea);
    adventure.settingsButton = settingsButton;
    adventure.playButton = playButton;
    adventure.playButtonText = playLabel;
    // The same content string is both the button's first caption and the format the page keeps for
    // later captions.
    adventure.playButtonFormat = play.Required<std::string>("text");
    adventure.currencyParent = Engine::RectTransform::Of(currency);
    adventure.skillTreeButton = skillTreeButton;
}

// The main-menu page, which the game's flow never shows: a backdrop, a title and two roads.
void BuildMainMenu(const Engine::ContentNode& node, UIController& ui, const Colors& colors) {
    constexpr Vector2 Middle{0.5f, 0.5f};
    Engine::Object& page = Page(ui, "UIMainMenu");
    // A child of the page and not of the safe area, so it covers the full page, margins included.
    // It is created first so that it lies behind the widgets.
    Engine::Object& background = Engine::Object::Create("Background", &page.GetTransform());
    Engine::RectTransform::Of(background).StretchToParent();
    Engine::Image& backgroundImage = AddImage(background, nullptr, Engine::ImageType::Simple, colors.backdrop);
    // Catches touches that miss the buttons, so they do not fall through to what lies beneath the
    // page.
    backgroundImage.SetRaycastTarget(true);
    Engine::Object& safeArea = Engine::Object::Create("Safe Area", &page.GetTransform());
    Engine::RectTransform::Of(safeArea).StretchToParent();
    Engine::Transform& root = safeArea.GetTransform();
    Label("Title", root, Middle, node.Child("title"), colors.title);
    const Engine::ContentNode adventure = node.Child("adventure");
    Engine::Button& adventureButton = AddButton("Adventure Button", root, Middle, adventure, adventure.Required<std::string>("text"), colors.text);
    const Engine::ContentNode skillTree = node.Child("skillTree");
    Engine::Button& skillTreeButton = AddButton("Skill Tree Button", root, Middle, skillTree, skillTree.Required<std::string>("text"), colors.text);

    UIMainMenu& mainMenu = page.AddComponent<UIMainMenu>();
    mainMenu.safeAreaRectTransform = Engine::RectTransform::Of(safeArea);
    mainMenu.backgroundImage = backgroundImage;
    mainMenu.adventureButton = adventureButton;
    mainMenu.skillTreeButton = skillTreeButton;
}

// Content errors are not caught here. Objects made before the throw stay in the scene, and
// BuildMenuScene removes them.
void Build() {
    Engine::ContentLoader content;
    const Engine::ContentNode menu = content.Load("menu/menu.json");
    const Engine::ContentNode palette = menu.Child("colors");
    const Colors colors{palette.Required<Engine::Color>("title"), palette.Required<Engine::Color>("text"), palette.Required<Engine::Color>("muted"),
                        palette.Required<Engine::Color>("backdrop")};

    const Engine::ContentNode cameraNode = menu.Child("camera");
    // Created without a parent, which makes it a root object of the scene and so part of the
    // cleanup after an error.
    Engine::Object& cameraObject = Engine::Object::Create("Main Camera");
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = cameraNode.Required<float>("orthographicSize");
    camera.backgroundColor = cameraNode.Required<Engine::Color>("background");

    // The canvas comes first because each page is created on the controller it returns. The calls
    // that follow also set the drawing order, as later pages lie over earlier ones.
    UIController& ui = UICanvasBuilder::Build(content);
    BuildLogin(menu.Child("login"), ui, colors);
    BuildAdventure(menu.Child("adventure"), ui, colors);
    BuildMainMenu(menu.Child("mainMenu"), ui, colors);
    BuildSkillTreePage(content, ui);
    // The settings popup opens over every page.
    BuildSettingsPanel(content, ui, SettingsPanelScene::Menu);

    // The root wakes last: its MenuController sets up everything built above.
    Engine::Object& root = Engine::Object::Create("Menu");
    root.AddComponent<ParticlesController>();
    root.AddComponent<FloatingTextController>();
    SkinController& skins = root.AddComponent<SkinController>();
    // The game data may be missing. The skin handler then keeps its default and the rest of the
    // menu is still built.
    if (GameData* data = GameData::Data()) skins.handler = SkinsHandler({data->LevelSkins()});
    // Runs before MenuController is added, so the map controller is already on the root by then.
    BuildMenuMap(content, root);
    root.AddComponent<MenuController>().uiController = ui;
}

}  // namespace

void BuildMenuScene(Engine::Scene& scene) {
    try {
        // Only content errors are handled below; any other exception passes on to the caller.
        Build();
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("[Menu] The scene could not be built: {}", error.what());
        // Destroying the roots takes their children along, so the camera, the canvas and a
        // half-built menu root all go, whichever step failed.
        for (Engine::Object* object : scene.RootObjects()) Engine::Object::Destroy(object);
        // The non-zero exit code tells whoever started the process that it failed.
        Engine::Application::Quit(1);
    }
}

}  // namespace Stonewake::Scenes
