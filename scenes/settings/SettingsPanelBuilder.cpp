/*
 * Builds the settings page as a tree: a background, and over it a panel holding a title, a close
 * button, a column of toggles and rows, and two footer links. BuildSettingsPanel reads the layout
 * from content nodes and lets the helpers create the pieces, then adds the UISettings component
 * and hands it references to them. Each row is left at the top of the column, since stacking is
 * the page's job. The opening button comes last and goes on a page found among the canvas's
 * children, so the adventure or in-game page must exist before this runs.
 */
#include "scenes/settings/SettingsPanelBuilder.h"

#include <exception>
#include <memory>
#include <string>

#include "appflow/bootstrap/SceneContext.h"
#include "appflow/bootstrap/SceneLoader.h"
#include "engine/content/ContentError.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/hud/UIGame.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/scene/GameController.h"
#include "puzzle/settings/SettingsElementsGroup.h"
#include "puzzle/settings/SettingsHapticToggleButton.h"
#include "puzzle/settings/SettingsLinkButton.h"
#include "puzzle/settings/SettingsMenuButton.h"
#include "puzzle/settings/SettingsPanelButton.h"
#include "puzzle/settings/SettingsPrivacyButton.h"
#include "puzzle/settings/SettingsRestoreButton.h"
#include "puzzle/settings/SettingsSoundToggleButton.h"
#include "puzzle/settings/SettingsTermsButton.h"
#include "scenes/game/GameArt.h"
#include "scenes/settings/SettingsArt.h"
#include "scenes/settings/SettingsWidgets.h"
#include "shell/overlay/Overlay.h"
#include "shell/save/SaveController.h"
#include "shell/ui/UICanvasBuilder.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;
using Engine::Vector2;

// The middle of the top edge, used as the anchor of the title and as both anchor and pivot of what
// goes in the column.
constexpr Vector2 Top{0.5f, 1.0f};
constexpr float MenuRoadOverlayDuration = 0.3f;

// The text colours, read once from the palette and passed to the helpers: title for the panel's
// heading, text for the rows and the close button, muted for toggle captions and footer links.
struct Style {
    Engine::Color title;
    Engine::Color text;
    Engine::Color muted;
};

// A caption that is itself the button (the footer's page links).
Engine::Button& AddTextButton(Engine::Object& object, const std::string& caption, int fontSize, Engine::Color color) {
    Engine::Text& text = SettingsWidgets::Label(object, caption, fontSize, color);
    // Label makes text that ignores touches, but here the text is the only graphic the button has,
    // so it must take them.
    text.SetRaycastTarget(true);
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&text);
    return button;
}

// A row of the column, pinned to the column's top (the page stacks the shown rows): the row's
// object is the button, drawn by a panel face a little smaller than the row.
Engine::Object& Row(const std::string& name, Engine::Transform& column, const Engine::ContentNode& rows, const Engine::ContentNode& node,
                    const Style& style) {
    // The row takes its width from the face but has a height of its own. With a buttonSize of 600
    // by 90 and a height of 110, the centred face leaves 10 units free above and below.
    Engine::Object& row = SettingsWidgets::Placed(name, column, Top, {rows.Required<Vector2>("buttonSize").x, rows.Required<float>("height")}, {0.0f, 0.0f});
    // With anchor and pivot both at the top, position 0 puts the row's upper edge on the column's
    // upper edge, so rows can be stacked by adding up their heights.
    Engine::RectTransform::Of(row).SetPivot(Top);
    Engine::Object& face = SettingsWidgets::Placed("Face", row.GetTransform(), {0.5f, 0.5f}, rows.Required<Vector2>("buttonSize"), {0.0f, 0.0f});
    SettingsWidgets::PanelButton(row, face, node.Required<std::string>("text"), rows.Required<int>("fontSize"), style.text);
    return row;
}

// The toggles' cell: caption, switch picture and a hidden selection highlight, clicked as a whole.
template <class Toggle, class... Args>
Toggle& AddToggle(Engine::Transform& group, const Engine::ContentNode& toggles, const Engine::ContentNode& node, float x, const Style& style,
                  Engine::Color selection, Args&&... args) {
    Engine::Object& cell = SettingsWidgets::Placed(node.Required<std::string>("text") + " Toggle", group, {0.5f, 0.5f}, toggles.Required<Vector2>("cellSize"), {x, 0.0f});
    Engine::Image& hitArea = cell.AddComponent<Engine::Image>();
    // Alpha 0 keeps the image unseen while it still gives the button a touch area as large as the
    // cell, so a press between the caption and the switch counts too.
    hitArea.SetColor(Engine::Color(1, 1, 1, 0));
    Engine::Button& button = cell.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&hitArea);

    // Created before the caption and the switch, so that it draws behind them.
    Engine::Object& highlight = Engine::Object::Create("Selection", &cell.GetTransform());
    Engine::RectTransform::Of(highlight).StretchToParent();
    Engine::Image& selectionImage = highlight.AddComponent<Engine::Image>();
    selectionImage.SetSprite(GameArt::Get().button);
    selectionImage.SetType(Engine::ImageType::Sliced);
    selectionImage.SetColor(selection);
    // Like the caption and the switch picture, the highlight lets touches through to the cell's
    // hit area.
    selectionImage.SetRaycastTarget(false);

    Engine::Object& caption = SettingsWidgets::Placed("Label", cell.GetTransform(), {0.5f, 0.5f}, toggles.Required<Vector2>("labelSize"), toggles.Required<Vector2>("labelPosition"));
    SettingsWidgets::Label(caption, node.Required<std::string>("text"), toggles.Required<int>("fontSize"), style.muted);
    Engine::Object& picture =
        SettingsWidgets::Placed("Switch", cell.GetTransform(), {0.5f, 0.5f}, toggles.Required<Vector2>("switchSize"), toggles.Required<Vector2>("switchPosition"));
    Engine::Image& image = picture.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);

    // The extra arguments go to the toggle's constructor: the sound toggle gets its universal flag
    // and audio type, the vibration toggle gets none. The images and sprites are assigned only
    // afterwards, so the constructor can't use them.
    Toggle& toggle = cell.AddComponent<Toggle>(std::forward<Args>(args)...);
    toggle.imageRef = image;
    toggle.selectionImage = selectionImage;
    toggle.activeSprite = SettingsArt::Get().switchOn;
    toggle.disableSprite = SettingsArt::Get().switchOff;
    return toggle;
}

AudioType ReadAudioType(const Engine::ContentNode& node) {
    const std::string type = node.Required<std::string>("type");
    if (type == "Music") return AudioType::Music;
    if (type == "Sound") return AudioType::Sound;
    // The names are matched exactly, so "music" ends up here. No value is returned after Fail, so
    // the function depends on Fail throwing.
    node.Fail("type", "unknown audio type \"" + type + "\" (Music or Sound)");
}

void BuildToggles(Engine::Transform& column, const Engine::ContentNode& toggles, const Style& style, Engine::Color selection) {
    // The width of 0 does no harm: the cells have their own size and are placed from the group's
    // centre.
    Engine::Object& group = SettingsWidgets::Placed("Toggles", column, Top, {0.0f, toggles.Required<float>("height")}, {0.0f, 0.0f});
    Engine::RectTransform::Of(group).SetPivot(Top);
    group.AddComponent<SettingsElementsGroup>();
    const std::vector<Engine::ContentNode> rows = toggles.Array("rows");
    const float spacing = toggles.Required<float>("spacing");
    // Centres the cells on the group: three toggles with a spacing of 200 stand at -200, 0 and
    // 200, and two at -100 and 100. With no toggles the loop does not run and x goes unused.
    float x = -spacing * static_cast<float>(rows.size() - 1) / 2.0f;
    for (const Engine::ContentNode& row : rows) {
        const std::string kind = row.Required<std::string>("kind");
        if (kind == "sound") {
            AddToggle<SettingsSoundToggleButton>(group.GetTransform(), toggles, row, x, style, selection, row.Required<bool>("universal"), ReadAudioType(row));
        } else if (kind == "vibration") {
            AddToggle<SettingsHapticToggleButton>(group.GetTransform(), toggles, row, x, style, selection);
        } else {
            // An unknown kind stops the build instead of leaving a gap in the row.
            row.Fail("kind", "unknown toggle \"" + kind + "\" (sound or vibration)");
        }
        x += spacing;
    }
}

// Cover, then (the board unloaded) a forced save and the menu; a second press does nothing.
SimpleCallback ReturnToMenu() {
    // The flag is on the heap so that all copies of the callback share it. A bool captured by
    // value would be separate in each copy, and could not be changed in this lambda.
    auto started = std::make_shared<bool>(false);
    return [started] {
        if (*started) return;
        *started = true;
        Overlay::Show(MenuRoadOverlayDuration, [] {
            // Each step starts in the callback of the one before, so the board is not unloaded
            // until the overlay reports back, and the save waits for the unload.
            GameController::Unload([] {
                SaveController::Save(true);
                Velmora::Bootstrap::SceneLoader::LoadMenu().Forget();
            });
        });
    };
}

// The privacy facade and the game's privacy hooks of the boot scene's container, where bound.
void SupplyPrivacy(UISettings& page) {
    auto* context = Engine::SceneManager::Instance().FindObjectOfType<Velmora::Bootstrap::SceneContext>(true);
    // Without an installed boot context there is no container to ask, and the page's two privacy
    // fields stay as they were.
    if (context == nullptr || !context->Installed()) return;
    try {
        // The two lookups are made in turn, so when only the second one throws, the page keeps the
        // facade found by the first.
        page.gdprManager = context->Container()->Resolve<Velmora::UserPrivacy::GdprManager>();
        page.userPrivacyImplementation = context->Container()->Resolve<Velmora::UserPrivacy::IUserPrivacyImplementation>();
    } catch (const std::exception& error) {
        // The page says so itself when its consent row needs the facade.
        Engine::Log::Info("[Settings] No privacy bindings for the settings page: {}", error.what());
    }
}

template <class Page>
Page* FindPage(UIController& ui) {
    // Looks only at the canvas's direct children and not deeper. The first match wins, and null
    // means that the scene has no such page.
    for (Engine::Transform* child : ui.GetTransform().Children()) {
        if (Page* page = child->GetObject().GetComponent<Page>()) return page;
    }
    return nullptr;
}

void AddOpenButton(UIController& ui, const Engine::ContentNode& settings, SettingsPanelScene scene) {
    if (scene == SettingsPanelScene::Menu) {
        UIAdventure* adventure = FindPage<UIAdventure>(ui);
        // The adventure page brings its own button, so the menu needs only the opening component
        // added to it. A missing page or an unset button reference is reported as a content error.
        if (adventure == nullptr || !adventure->settingsButton) throw Engine::ContentError(settings.File(), "adventure", "the menu has no settings button");
        adventure->settingsButton->GetObject().AddComponent<SettingsPanelButton>();
        return;
    }
    UIGame* game = FindPage<UIGame>(ui);
    if (game == nullptr) throw Engine::ContentError(settings.File(), "gameButton", "the game scene has no in-game page");
    // The safe area is preferred as the parent, so that the gear stays clear of cutouts and
    // rounded corners. A page without one takes the gear directly.
    Engine::Transform& parent = game->safeAreaRectTransform ? game->safeAreaRectTransform->GetTransform() : game->GetTransform();
    const Engine::ContentNode node = settings.Child("gameButton");
    // The anchor is the parent's top right corner, so a position inside the screen has negative
    // coordinates: (-60, -60) is 60 units left of the corner and 60 below it.
    Engine::Object& object = SettingsWidgets::Placed("Settings Button", parent, {1.0f, 1.0f}, node.Required<Vector2>("size"), node.Required<Vector2>("position"));
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.SetSprite(SettingsArt::Get().gear);
    // The gear is drawn in a square texture, so it keeps its shape even when "size" is not square.
    image.SetPreserveAspect(true);
    object.AddComponent<Engine::Button>().SetTargetGraphic(&image);
    object.AddComponent<SettingsPanelButton>();
}

}  // namespace

UISettings& BuildSettingsPanel(Engine::ContentLoader& content, UIController& ui, SettingsPanelScene scene) {
    const Engine::ContentNode settings = content.Load("settings/settings.json");
    const Engine::ContentNode palette = settings.Child("colors");
    const Style style{palette.Required<Engine::Color>("title"), palette.Required<Engine::Color>("text"), palette.Required<Engine::Color>("muted")};

    Engine::Object& pageObject = UICanvasBuilder::CreatePageObject(ui, "UISettings");
    Engine::Transform& root = pageObject.GetTransform();

    // The first child of the page, so that the panel draws over it.
    Engine::Object& dimmer = Engine::Object::Create("Background", &root);
    Engine::RectTransform::Of(dimmer).StretchToParent();
    Engine::Image& dimmerImage = dimmer.AddComponent<Engine::Image>();
    dimmerImage.SetColor(palette.Required<Engine::Color>("dimmer"));

    const Engine::ContentNode panelNode = settings.Child("panel");
    const float titleHeight = panelNode.Required<float>("titleHeight");
    const float footerHeight = panelNode.Required<float>("footerHeight");
    // The panel starts at the page's hidden position, and its height covers only the title and the
    // footer, with nothing yet for the rows.
    Engine::Object& panel = SettingsWidgets::Placed("Panel", root, {0.5f, 0.5f}, {panelNode.Required<float>("width"), titleHeight + footerHeight}, UISettings::HiddenPanelPosition);
    Engine::Image& panelImage = panel.AddComponent<Engine::Image>();
    panelImage.SetSprite(GameArt::Get().popupPanel);
    panelImage.SetType(Engine::ImageType::Sliced);

    const Engine::ContentNode title = settings.Child("title");
    SettingsWidgets::Label(SettingsWidgets::Placed("Title", panel.GetTransform(), Top, title.Required<Vector2>("size"), title.Required<Vector2>("position")),
             title.Required<std::string>("text"), title.Required<int>("fontSize"), style.title);
    const Engine::ContentNode close = settings.Child("close");
    Engine::Object& closeObject = SettingsWidgets::Placed("Close Button", panel.GetTransform(), {1.0f, 1.0f}, close.Required<Vector2>("size"), close.Required<Vector2>("position"));
    // The same object is passed twice, so the close button has no margin around its picture,
    // unlike a row.
    Engine::Button& closeButton =
        SettingsWidgets::PanelButton(closeObject, closeObject, close.Required<std::string>("text"), close.Required<int>("fontSize"), style.text);

    // The column stretches over the panel between the title and the footer, so its own height
    // (negative) is what the panel needs besides its rows.
    Engine::Object& column = Engine::Object::Create("Content", &panel.GetTransform());
    Engine::RectTransform& columnRect = Engine::RectTransform::Of(column);
    columnRect.StretchToParent();
    // With a footer of 80 and a title of 120, the column's size delta is -120 - 80 = -200. In the
    // starting panel, 200 high, the column is therefore 0 high, and each unit the panel grows by
    // goes to the column.
    columnRect.SetOffsetMin({0.0f, footerHeight});
    columnRect.SetOffsetMax({0.0f, -titleHeight});
    Engine::Transform& rows = column.GetTransform();

    // The toggles are created first and the rows follow, which fixes the order of the column's
    // children.
    BuildToggles(rows, settings.Child("toggles"), style, palette.Required<Engine::Color>("selection"));
    const Engine::ContentNode rowNode = settings.Child("rows");
    const Engine::ContentNode link = settings.Child("link");
    Row("Link", rows, rowNode, link, style).AddComponent<SettingsLinkButton>().url = link.Required<std::string>("url");
    // Only the game scene has a board to leave, so the menu scene gets no such row. The callback
    // is made once here, so its flag lasts as long as this row.
    if (scene == SettingsPanelScene::Game) Row("Menu", rows, rowNode, settings.Child("menu"), style).AddComponent<SettingsMenuButton>().returnToMenu = ReturnToMenu();
    const Engine::ContentNode privacy = settings.Child("privacy");
    Row("Privacy", rows, rowNode, privacy, style).AddComponent<SettingsPrivacyButton>().url = privacy.Required<std::string>("url");
    const Engine::ContentNode terms = settings.Child("terms");
    Row("Terms", rows, rowNode, terms, style).AddComponent<SettingsTermsButton>().url = terms.Required<std::string>("url");
    Row("Restore", rows, rowNode, settings.Child("restore"), style).AddComponent<SettingsRestoreButton>();
    // This row gets no component of its own for the click. The page receives the row and its
    // button below and is left to handle both.
    Engine::Object& consentEntry = Row("Consent", rows, rowNode, settings.Child("consent"), style);

    const Engine::ContentNode footer = settings.Child("footer");
    const Vector2 footerSize = footer.Required<Vector2>("size");
    const Vector2 footerPosition = footer.Required<Vector2>("position");
    const float spacing = footer.Required<float>("spacing");
    // The two links stand on either side of the footer position: a spacing of 300 puts the terms
    // 150 units to the left and the privacy policy 150 to the right.
    Engine::Button& termsButton = AddTextButton(SettingsWidgets::Placed("Terms Button", panel.GetTransform(), {0.5f, 0.0f}, footerSize, footerPosition + Vector2{-spacing / 2.0f, 0.0f}),
                                                footer.Required<std::string>("terms"), footer.Required<int>("fontSize"), style.muted);
    Engine::Button& privacyButton = AddTextButton(SettingsWidgets::Placed("Privacy Button", panel.GetTransform(), {0.5f, 0.0f}, footerSize, footerPosition + Vector2{spacing / 2.0f, 0.0f}),
                                                  footer.Required<std::string>("privacy"), footer.Required<int>("fontSize"), style.muted);

    // The component is added once all its pieces exist, and its references are set straight
    // afterwards. A piece added to the panel later must also be handed over here if the page is to
    // control it.
    UISettings& page = pageObject.AddComponent<UISettings>();
    page.backgroundImage = dimmerImage;
    page.panelRectTransform = Engine::RectTransform::Of(panel);
    page.contentRectTransform = columnRect;
    page.closeButton = closeButton;
    page.consentManagementEntry = consentEntry;
    page.termsAndConditionsButton = termsButton;
    page.privacyPolicyButton = privacyButton;
    // Row puts the button on the row object itself and not on the face, so this lookup finds it.
    page.consentManagementButton = consentEntry.GetComponent<Engine::Button>();
    SupplyPrivacy(page);

    AddOpenButton(ui, settings, scene);
    return page;
}

}  // namespace Stonewake::Scenes
