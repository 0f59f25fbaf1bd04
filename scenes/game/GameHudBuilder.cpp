#include "scenes/game/GameHudBuilder.h"

#include <string>

#include "engine/art/StockSprites.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/hud/FloatingCollectableBehavior.h"
#include "puzzle/hud/FloatingScoreBehavior.h"
#include "puzzle/hud/UIHighscoreText.h"
#include "puzzle/hud/UIScoreText.h"
#include "scenes/game/GameArt.h"
#include "scenes/menu/PageWidgets.h"
#include "shell/effects/AuthoredParticleSystem.h"
#include "shell/ui/UICanvasBuilder.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;
using Engine::Vector2;

constexpr Vector2 Top{0.5f, 1.0f};
constexpr Vector2 Middle{0.5f, 0.5f};

struct Colors {
    Engine::Color title;
    Engine::Color text;
    Engine::Color muted;
};

Engine::RectTransform& Place(Engine::Object& object, Vector2 anchor, Vector2 position, Vector2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::Object& Node(const char* name, Engine::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    Place(object, anchor, position, size);
    return object;
}

Engine::Object& Stretched(const char* name, Engine::Transform& parent) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    Engine::RectTransform::Of(object).StretchToParent();
    return object;
}

using PageWidgets::AddImage;
using PageWidgets::AddText;

Engine::Image& AddPanel(Engine::Object& object, const std::shared_ptr<Engine::Sprite>& sprite) {
    return AddImage(object, sprite, Engine::ImageType::Sliced);
}

Engine::ParticleSystem& WorldParticles(const char* name, const Engine::ContentNode& node, Engine::Vector3 position) {
    Engine::Object& object = Engine::Object::Create(name);
    object.GetTransform().SetPosition(position);
    Engine::ParticleSystem& system = object.AddComponent<Engine::ParticleSystem>();
    ApplyAuthoredParticleSystem(node, system);
    system.sprite = GameArt::Get().sparkle;
    system.Stop();
    return system;
}

void BuildScoreLabels(const Engine::ContentNode& hud, Engine::Transform& safeArea) {
    const GameArt& art = GameArt::Get();
    const Engine::ContentNode best = hud.Child("best");
    Engine::Object& crown = Node("Best Icon", safeArea, {0.0f, 1.0f}, best.Required<Vector2>("position"), best.Required<Vector2>("iconSize"));
    AddImage(crown, art.crown);
    Engine::Object& bestLabel =
        Node("Best Score", crown.GetTransform(), {1.0f, 0.5f}, best.Required<Vector2>("textOffset"), best.Required<Vector2>("textSize"));
    Engine::RectTransform::Of(bestLabel).SetPivot({0.0f, 0.5f});
    AddText(bestLabel, "0", best.Required<int>("fontSize"), best.Required<Engine::Color>("color"), Engine::TextAnchor::MiddleLeft);
    bestLabel.AddComponent<UIHighscoreText>();

    // The number of the adventure level on the map; the classic game has none.
    const ActiveSession& session = ActiveSession::Current();
    const Engine::ContentNode level = hud.Child("level");
    if (session.GameMode() == GameMode::Adventure) {
        Engine::Object& label = Node("Level", safeArea, {1.0f, 1.0f}, level.Required<Vector2>("position"), level.Required<Vector2>("size"));
        Engine::RectTransform::Of(label).SetPivot({1.0f, 0.5f});
        std::string text = level.Required<std::string>("text");
        if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(session.LevelIndex() + 1));
        AddText(label, text, level.Required<int>("fontSize"), level.Required<Engine::Color>("color"), Engine::TextAnchor::MiddleRight);
    }

    const Engine::ContentNode score = hud.Child("score");
    Engine::Object& scoreLabel = Node("Score", safeArea, Top, score.Required<Vector2>("position"), score.Required<Vector2>("size"));
    AddText(scoreLabel, "0", score.Required<int>("fontSize"), score.Required<Engine::Color>("color"));
    scoreLabel.AddComponent<UIScoreText>();
}

UIClassicModePanel& BuildClassicPanel(const Engine::ContentNode& node, Engine::Transform& parent) {
    Engine::Object& object = Stretched("Classic Panel", parent);
    Engine::Object& caption = Stretched("Caption", object.GetTransform());
    AddText(caption, node.Required<std::string>("caption"), node.Required<int>("fontSize"), node.Required<Engine::Color>("color"));
    UIClassicModePanel& panel = object.AddComponent<UIClassicModePanel>();
    panel.activateComboAmount = node.Required<int>("activateComboAmount");
    panel.comboParticleSystem = WorldParticles("Classic Combo Particles", node.Child("comboParticle"), node.Required<Engine::Vector3>("comboParticlePosition"));
    return panel;
}

UIScoreRequirementsPanel& BuildScorePanel(const Engine::ContentNode& node, const Engine::ContentNode& classic, Engine::Object& object,
                                          const Colors& colors) {
    const GameArt& art = GameArt::Get();
    const Vector2 trackSize = node.Required<Vector2>("trackSize");
    Engine::Object& track = Node("Track", object.GetTransform(), Middle, node.Required<Vector2>("trackPosition"), trackSize);
    AddImage(track, art.barTrack);
    Engine::Object& fill = Stretched("Fill", track.GetTransform());
    Engine::Image& fillImage = AddImage(fill, art.barFill, Engine::ImageType::Filled);
    fillImage.SetFillMethod(Engine::FillMethod::Horizontal);
    fillImage.SetFillOrigin(Engine::FillOrigin::Left);
    fillImage.SetFillAmount(0.0f);

    Engine::Object& marker = Node("Current", track.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.0f}, node.Required<Vector2>("markerSize"));
    AddImage(marker, art.marker);
    Engine::Object& current = Node("Current Score", marker.GetTransform(), Middle, node.Required<Vector2>("currentTextOffset"),
                                   node.Required<Vector2>("currentTextSize"));
    Engine::Text& currentText = AddText(current, "0", node.Required<int>("currentFontSize"), colors.text);

    Engine::Object& target = Node("Target", track.GetTransform(), {1.0f, 0.5f}, node.Required<Vector2>("targetOffset"), node.Required<Vector2>("targetIconSize"));
    AddImage(target, art.flag);
    Engine::Object& targetLabel = Node("Target Score", target.GetTransform(), {1.0f, 0.5f}, node.Required<Vector2>("targetTextOffset"),
                                       node.Required<Vector2>("targetTextSize"));
    Engine::RectTransform::Of(targetLabel).SetPivot({0.0f, 0.5f});
    Engine::Text& targetText = AddText(targetLabel, "0", node.Required<int>("targetFontSize"), colors.title, Engine::TextAnchor::MiddleLeft);

    UITargetScoreText& bar = object.AddComponent<UITargetScoreText>();
    bar.scrollBackgroundRectTransform = Engine::RectTransform::Of(track);
    bar.currentScoreText = currentText;
    bar.currentScoreRectTransform = Engine::RectTransform::Of(marker);
    bar.fillImage = fillImage;
    bar.targetScoreText = targetText;
    bar.targetScoreRectTransform = Engine::RectTransform::Of(target);

    Engine::Object& token = Node("Score Token", object.GetTransform(), Middle, {}, node.Required<Vector2>("tokenSize"));
    token.SetActive(false);
    AddImage(token, art.star);
    token.AddComponent<FloatingScoreBehavior>().duration = node.Required<float>("tokenDuration");

    UIScoreRequirementsPanel& panel = object.AddComponent<UIScoreRequirementsPanel>();
    panel.targetScoreText = bar;
    panel.comboAmount = node.Required<int>("comboAmount");
    panel.floatingScoreTemplate = token;
    panel.comboParticleSystem = WorldParticles("Score Combo Particles", classic.Child("comboParticle"), classic.Required<Engine::Vector3>("comboParticlePosition"));
    return panel;
}

// A goal cell (HUD or popup): a badge with the collectable's icon, the amount and a check mark.
Engine::Object& BuildGoalCell(const Engine::ContentNode& node, Engine::Transform& parent, const Colors& colors) {
    const GameArt& art = GameArt::Get();
    Engine::Object& cell = Node("Goal Cell", parent, Middle, {}, node.Required<Vector2>("cellSize"));
    AddPanel(cell, art.cellBadge);
    Engine::Object& icon = Node("Icon", cell.GetTransform(), Middle, {}, node.Required<Vector2>("iconSize"));
    Engine::Image& iconImage = AddImage(icon, nullptr);
    iconImage.SetPreserveAspect(true);
    Engine::Object& amount = Node("Amount", cell.GetTransform(), Middle, node.Required<Vector2>("amountOffset"), node.Required<Vector2>("amountSize"));
    Engine::Text& amountText = AddText(amount, "0", node.Required<int>("amountFontSize"), colors.text);
    Engine::Object& check = Node("Check", cell.GetTransform(), Middle, node.Required<Vector2>("checkOffset"), node.Required<Vector2>("checkSize"));
    AddImage(check, art.check);
    check.SetActive(false);
    UICollectableRequirementElement& element = cell.AddComponent<UICollectableRequirementElement>();
    element.previewImage = iconImage;
    element.amountText = amountText;
    element.checkmarkImage = check.GetComponent<Engine::Image>();
    return cell;
}

UICollectablesRequirementsPanel& BuildCollectablesPanel(const Engine::ContentNode& node, Engine::Object& object, Engine::Transform& templates,
                                                        const Colors& colors) {
    Engine::Object& row = Stretched("Row", object.GetTransform());
    Engine::Object& cell = BuildGoalCell(node, templates, colors);
    Engine::Object& icon = Node("Flying Collectable", object.GetTransform(), Middle, {}, node.Required<Vector2>("iconFlightSize"));
    icon.SetActive(false);
    FloatingCollectableBehavior& flight = icon.AddComponent<FloatingCollectableBehavior>();
    flight.collectableImage = AddImage(icon, nullptr);

    UICollectablesRequirementsPanel& panel = object.AddComponent<UICollectablesRequirementsPanel>();
    panel.requirementElementTemplate = cell;
    panel.containerTransform = Engine::RectTransform::Of(row);
    panel.elementSpacing = node.Required<float>("elementSpacing");
    panel.floatingCollectableTemplate = icon;
    return panel;
}

UITargetRequirementsPopup& BuildGoalPopup(const Engine::ContentNode& hud, Engine::Transform& parent, Engine::Transform& templates, const Colors& colors) {
    const GameArt& art = GameArt::Get();
    const Engine::ContentNode node = hud.Child("goalPopup");
    Engine::Object& popupObject = Stretched("Goal Popup", parent);
    Engine::Image& dim = AddImage(popupObject, Engine::StockSprites::White(), Engine::ImageType::Simple, node.Required<Engine::Color>("dimColor"));
    Engine::Object& panel = Node("Panel", popupObject.GetTransform(), Middle, node.Required<Vector2>("position"), node.Required<Vector2>("size"));
    AddPanel(panel, art.popupPanel);
    Engine::Object& title = Node("Title", panel.GetTransform(), Middle, node.Required<Vector2>("titlePosition"), node.Required<Vector2>("titleSize"));
    Engine::Text& titleText = AddText(title, "", node.Required<int>("titleFontSize"), colors.title);

    Engine::Object& scoreContainer = Stretched("Score", panel.GetTransform());
    Engine::Object& score = Node("Target Score", scoreContainer.GetTransform(), Middle, node.Required<Vector2>("scorePosition"), node.Required<Vector2>("scoreSize"));
    Engine::Text& scoreText = AddText(score, "0", node.Required<int>("scoreFontSize"), colors.text);
    Engine::Object& caption = Node("Caption", scoreContainer.GetTransform(), Middle, node.Required<Vector2>("captionPosition"), node.Required<Vector2>("captionSize"));
    AddText(caption, node.Required<std::string>("scoreCaption"), node.Required<int>("captionFontSize"), colors.muted);

    Engine::Object& row = Node("Collectables", panel.GetTransform(), Middle, node.Required<Vector2>("rowPosition"), node.Required<Vector2>("rowSize"));

    UITargetRequirementsPopup& popup = popupObject.AddComponent<UITargetRequirementsPopup>();
    popup.backgroundImage = dim;
    popup.titleText = titleText;
    popup.collectableTemplate = BuildGoalCell(hud.Child("collectables"), templates, colors);
    popup.collectablesContainerTransform = Engine::RectTransform::Of(row);
    popup.elementSpacing = node.Required<float>("elementSpacing");
    popup.scoreContainerTransform = Engine::RectTransform::Of(scoreContainer);
    popup.scoreText = scoreText;
    return popup;
}

Engine::CanvasGroup& BuildNoSpaceLabel(const Engine::ContentNode& node, Engine::Transform& parent, const Colors& colors) {
    Engine::Object& label = Node("No Space", parent, Middle, node.Required<Vector2>("position"), node.Required<Vector2>("size"));
    AddPanel(label, GameArt::Get().hudPanel);
    Engine::Object& text = Stretched("Text", label.GetTransform());
    AddText(text, node.Required<std::string>("text"), node.Required<int>("fontSize"), colors.title);
    return label.AddComponent<Engine::CanvasGroup>();
}

RevivePopup& BuildRevivePopup(const Engine::ContentNode& node, Engine::Transform& parent, const Colors& colors) {
    const GameArt& art = GameArt::Get();
    Engine::Object& popupObject = Stretched("Revive Popup", parent);
    Engine::Image& dim = AddImage(popupObject, Engine::StockSprites::White(), Engine::ImageType::Simple, node.Required<Engine::Color>("dimColor"));
    dim.SetRaycastTarget(true);
    Engine::Object& panel = Node("Panel", popupObject.GetTransform(), Middle, node.Required<Vector2>("position"), node.Required<Vector2>("size"));
    AddPanel(panel, art.popupPanel).SetRaycastTarget(true);
    Engine::Object& title = Node("Title", panel.GetTransform(), Middle, node.Required<Vector2>("titlePosition"), node.Required<Vector2>("titleSize"));
    AddText(title, node.Required<std::string>("title"), node.Required<int>("titleFontSize"), colors.title);
    Engine::Object& ring = Node("Ring", panel.GetTransform(), Middle, node.Required<Vector2>("ringPosition"), node.Required<Vector2>("ringSize"));
    Engine::Image& fill = AddImage(ring, art.marker, Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Radial360);
    fill.SetFillOrigin(Engine::FillOrigin::RadialTop);
    Engine::Object& timer = Stretched("Timer", ring.GetTransform());
    Engine::Text& timerText = AddText(timer, "", node.Required<int>("timerFontSize"), node.Required<Engine::Color>("timerColor"));
    Engine::Object& buttonObject = Node("Revive Button", panel.GetTransform(), Middle, node.Required<Vector2>("buttonPosition"), node.Required<Vector2>("buttonSize"));
    AddPanel(buttonObject, art.button).SetRaycastTarget(true);
    Engine::Button& button = buttonObject.AddComponent<Engine::Button>();
    Engine::Object& label = Stretched("Label", buttonObject.GetTransform());
    AddText(label, node.Required<std::string>("button"), node.Required<int>("buttonFontSize"), colors.text);

    RevivePopup& popup = popupObject.AddComponent<RevivePopup>();
    popup.timerText = timerText;
    popup.backgroundImage = dim;
    popup.fillImage = fill;
    popup.reviveButton = button;
    popupObject.SetActive(false);
    return popup;
}

}  // namespace

UIGame& BuildGameHud(const Engine::ContentNode& hud, UIController& controller) {
    const Engine::ContentNode font = hud.Child("font");
    const Colors colors{font.Required<Engine::Color>("titleColor"), font.Required<Engine::Color>("textColor"), font.Required<Engine::Color>("mutedColor")};

    Engine::Object& pageObject = UICanvasBuilder::CreatePageObject(controller, "UIGame");
    Engine::Object& templates = Engine::Object::Create("Templates", &pageObject.GetTransform());
    templates.SetActive(false);
    Engine::Object& safeArea = Stretched("Safe Area", pageObject.GetTransform());
    Engine::Transform& area = safeArea.GetTransform();

    BuildScoreLabels(hud, area);
    const Engine::ContentNode goal = hud.Child("goalPanel");
    Engine::Object& goalPanel = Node("Goal Panel", area, Top, goal.Required<Vector2>("position"), goal.Required<Vector2>("size"));

    const Engine::ContentNode classic = hud.Child("classic");
    UIClassicModePanel& classicPanel = BuildClassicPanel(classic, goalPanel.GetTransform());

    Engine::Object& scorePanelObject = Stretched("Target Score Panel", goalPanel.GetTransform());
    AddPanel(scorePanelObject, GameArt::Get().hudPanel);
    UIScoreRequirementsPanel& scorePanel = BuildScorePanel(hud.Child("targetScore"), classic, scorePanelObject, colors);

    Engine::Object& collectablesPanelObject = Stretched("Target Collectables Panel", goalPanel.GetTransform());
    AddPanel(collectablesPanelObject, GameArt::Get().hudPanel);
    UICollectablesRequirementsPanel& collectablesPanel =
        BuildCollectablesPanel(hud.Child("collectables"), collectablesPanelObject, templates.GetTransform(), colors);

    UITargetRequirementsPopup& goalPopup = BuildGoalPopup(hud, area, templates.GetTransform(), colors);
    Engine::CanvasGroup& noSpace = BuildNoSpaceLabel(hud.Child("noSpace"), area, colors);
    RevivePopup& revive = BuildRevivePopup(hud.Child("revive"), area, colors);

    UIGame& page = pageObject.AddComponent<UIGame>();
    page.safeAreaRectTransform = Engine::RectTransform::Of(safeArea);
    page.revivePopup = revive;
    page.targetRequirementsPopup = goalPopup;
    page.noSpaceCanvasGroup = noSpace;
    page.classicPanel = classicPanel;
    page.targetScorePanelObject = scorePanelObject;
    page.targetScorePanel = scorePanel;
    page.targetCollectablesPanelObject = collectablesPanelObject;
    page.targetCollectablesPanel = collectablesPanel;
    return page;
}

}  // namespace Stonewake::Scenes
