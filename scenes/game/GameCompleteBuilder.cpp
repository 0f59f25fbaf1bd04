#include "scenes/game/GameCompleteBuilder.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "battle/skilltree/SkillTreeService.h"
#include "battle/wallet/WalletService.h"
#include "battle/waves/WaveManager.h"
#include "puzzle/windows/UIGameOver.h"
#include "puzzle/windows/UIHighscoreGameOver.h"
#include "puzzle/windows/UIScoreGameOver.h"
#include "scenes/game/GameArt.h"
#include "scenes/menu/PageWidgets.h"
#include "scenes/menu/SkillTreePage.h"
#include "shell/ui/UICanvasBuilder.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;
using Engine::Vector2;
using PageWidgets::AddImage;
using PageWidgets::AddText;

struct Colors {
    Engine::Color title;
    Engine::Color text;
    Engine::Color muted;
};

constexpr Vector2 Middle{0.5f, 0.5f};

// The window's pieces sit around the screen's centre.
Engine::Object& Node(const std::string& name, Engine::Transform& parent, const Engine::ContentNode& node) {
    return PageWidgets::Node(name, parent, Middle, node);
}

Engine::Text& Label(const std::string& name, Engine::Transform& parent, const Engine::ContentNode& node, const std::string& value, Engine::Color color) {
    return PageWidgets::AddText(Node(name, parent, node), value, node.Required<int>("fontSize"), color);
}

Engine::Button& AddButton(const std::string& name, Engine::Transform& parent, const Engine::ContentNode& node, const std::string& caption,
                          Engine::Color color) {
    return PageWidgets::AddButton(name, parent, Middle, node, caption, color);
}

Engine::Slider& AddBar(Engine::Transform& parent, const Engine::ContentNode& node) {
    const GameArt& art = GameArt::Get();
    Engine::Object& bar = Node("Completion Bar", parent, node);
    AddImage(bar, art.barTrack, Engine::ImageType::Sliced);
    Engine::Object& area = Engine::Object::Create("Fill Area", &bar.GetTransform());
    Engine::RectTransform::Of(area).StretchToParent();
    Engine::Object& fill = Engine::Object::Create("Fill", &area.GetTransform());
    Engine::RectTransform::Of(fill).StretchToParent();
    AddImage(fill, art.barFill, Engine::ImageType::Sliced);
    Engine::Slider& slider = bar.AddComponent<Engine::Slider>();
    slider.SetFillRect(&Engine::RectTransform::Of(fill));
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(0.0f);
    return slider;
}

// The parts both windows share; the caller adds the road button and the window component.
struct WindowParts {
    Engine::Object* object;
    Engine::Text* level;
    Engine::Text* waves;
    Engine::Slider* slider;
    Engine::Text* percentage;
};

WindowParts BuildWindow(const char* name, Engine::Transform& parent, const Engine::ContentNode& node, const std::string& title,
                        const Colors& colors) {
    Engine::Object& window = Engine::Object::Create(name, &parent);
    Engine::RectTransform::Of(window).StretchToParent();
    Engine::Transform& root = window.GetTransform();
    Label("Title", root, node.Child("title"), title, colors.title);
    WindowParts parts{&window, nullptr, nullptr, nullptr, nullptr};
    parts.level = &Label("World", root, node.Child("world"), "World 1", colors.muted);
    const Engine::ContentNode caption = node.Child("wavesCaption");
    Label("Waves Caption", root, caption, caption.Required<std::string>("text"), colors.muted);
    parts.waves = &Label("Waves", root, node.Child("wavesValue"), "0", colors.text);
    parts.slider = &AddBar(root, node.Child("bar"));
    parts.percentage = &Label("Percentage", root, node.Child("percentage"), "0%", colors.text);
    return parts;
}

// An end page's object with its dimmed background, safe area and panel; the caller adds the rest.
struct PageFrame {
    Engine::Object* page;
    Engine::Object* fade;
    Engine::RectTransform* safeArea;
    Engine::Transform* panel;
};

PageFrame BuildPageFrame(const char* name, const Engine::ContentNode& complete, const Engine::ContentNode& panelNode, UIController& controller) {
    Engine::Object& pageObject = UICanvasBuilder::CreatePageObject(controller, name);
    // The window and its dim sort above everything else on the scene's canvas, the battle's HUD
    // and perk choice included, whatever order they were built in.
    if (Engine::Canvas* canvas = pageObject.GetComponent<Engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(complete.Required<int>("sortingOrder"));
    }
    Engine::Object& fade = Engine::Object::Create("Background", &pageObject.GetTransform());
    Engine::RectTransform::Of(fade).StretchToParent();
    Engine::Image& dim = fade.AddComponent<Engine::Image>();
    dim.SetColor(complete.Required<Engine::Color>("dimColor"));
    // The dimmed background takes the touches meant for the board below.
    dim.SetRaycastTarget(true);

    Engine::Object& safeArea = Engine::Object::Create("Safe Area", &fade.GetTransform());
    Engine::RectTransform::Of(safeArea).StretchToParent();
    Engine::Object& panel = Node("Panel", safeArea.GetTransform(), panelNode);
    AddImage(panel, GameArt::Get().popupPanel, Engine::ImageType::Sliced);
    return {&pageObject, &fade, &Engine::RectTransform::Of(safeArea), &panel.GetTransform()};
}

Colors ReadColors(const Engine::ContentNode& complete) {
    const Engine::ContentNode palette = complete.Child("colors");
    return {palette.Required<Engine::Color>("title"), palette.Required<Engine::Color>("text"), palette.Required<Engine::Color>("muted")};
}

// The end pages that the game's flow never shows, each with its one road button.
void BuildEndPages(const Engine::ContentNode& complete, UIController& controller) {
    const Engine::ContentNode node = complete.Child("endPages");
    const Colors colors = ReadColors(complete);
    const Engine::ContentNode heading = node.Child("heading");
    const Engine::ContentNode button = node.Child("button");
    auto label = [&](const char* name, Engine::Transform& parent, const char* field, const std::string& value, Engine::Color color) -> Engine::Text& {
        return Label(name, parent, node.Child(field), value, color);
    };

    const PageFrame over = BuildPageFrame("UIGameOver", complete, node.Child("panel"), controller);
    Engine::Text& failed = label("Level Failed", *over.panel, "heading", heading.Required<std::string>("failed"), colors.title);
    UIGameOver& gameOver = over.page->AddComponent<UIGameOver>();
    gameOver.backgroundFadeObject = *over.fade;
    gameOver.safeAreaRectTransform = *over.safeArea;
    gameOver.levelFailed = failed.GetObject();
    gameOver.replayButton = AddButton("Replay Button", *over.panel, button, button.Required<std::string>("replay"), colors.text);

    const PageFrame best = BuildPageFrame("UIHighscoreGameOver", complete, node.Child("panel"), controller);
    label("Heading", *best.panel, "heading", heading.Required<std::string>("best"), colors.title);
    UIHighscoreGameOver& highscore = best.page->AddComponent<UIHighscoreGameOver>();
    highscore.backgroundFadeObject = *best.fade;
    highscore.safeAreaRectTransform = *best.safeArea;
    highscore.scoreText = label("Best Score", *best.panel, "score", "0", colors.text);
    highscore.playButton = AddButton("Play Button", *best.panel, button, button.Required<std::string>("play"), colors.text);

    const PageFrame score = BuildPageFrame("UIScoreGameOver", complete, node.Child("panel"), controller);
    UIScoreGameOver& scored = score.page->AddComponent<UIScoreGameOver>();
    scored.backgroundFadeObject = *score.fade;
    scored.safeAreaRectTransform = *score.safeArea;
    scored.levelFailedText = label("Heading", *score.panel, "heading", "", colors.title);
    scored.scoreText = label("Score", *score.panel, "score", "0", colors.text);
    const Engine::ContentNode bestCaption = node.Child("bestCaption");
    Label("Best Caption", *score.panel, bestCaption, bestCaption.Required<std::string>("text"), colors.muted);
    scored.highscoreText = label("Best Score", *score.panel, "best", "0", colors.text);
    scored.playButton = AddButton("Play Button", *score.panel, button, button.Required<std::string>("play"), colors.text);
}

}  // namespace

UIComplete& BuildCompletePage(const Engine::ContentNode& complete, UIController& controller) {
    const GameArt& art = GameArt::Get();
    const PageFrame frame = BuildPageFrame("UIComplete", complete, complete.Child("panel"), controller);
    Engine::Object& pageObject = *frame.page;
    Engine::Object& fade = *frame.fade;
    Engine::Transform& root = *frame.panel;
    const Colors colors = ReadColors(complete);

    const Engine::ContentNode title = complete.Child("title");
    const Engine::ContentNode primary = complete.Child("primaryButton");
    WindowParts win = BuildWindow("Win Window", root, complete, title.Required<std::string>("won"), colors);
    Engine::Button& next = AddButton("Next Level Button", win.object->GetTransform(), primary, primary.Required<std::string>("next"), colors.text);
    UIComplete_Win& winWindow = win.object->AddComponent<UIComplete_Win>();
    winWindow.nextLevelButton = next;
    winWindow.levelText = win.level;
    winWindow.waveReachedText = win.waves;
    winWindow.completionSlider = win.slider;
    winWindow.sliderPercentage = win.percentage;

    WindowParts lose = BuildWindow("Lose Window", root, complete, title.Required<std::string>("lost"), colors);
    Engine::Button& again = AddButton("Play Again Button", lose.object->GetTransform(), primary, primary.Required<std::string>("again"), colors.text);
    UIComplete_Lose& loseWindow = lose.object->AddComponent<UIComplete_Lose>();
    loseWindow.playAgainButton = again;
    loseWindow.levelText = lose.level;
    loseWindow.waveReachedText = lose.waves;
    loseWindow.completionSlider = lose.slider;
    loseWindow.sliderPercentage = lose.percentage;

    const Engine::ContentNode reward = complete.Child("reward");
    Engine::Object& rewardObject = Node("Reward", root, reward);
    Engine::Text& rewardText = AddText(rewardObject, "+0", reward.Required<int>("fontSize"), colors.title);
    Engine::Object& coin = Engine::Object::Create("Coin", &rewardObject.GetTransform());
    Engine::RectTransform& coinRect = Engine::RectTransform::Of(coin);
    coinRect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    coinRect.SetSizeDelta(reward.Required<Vector2>("iconSize"));
    AddImage(coin, art.star, Engine::ImageType::Simple);

    const Engine::ContentNode upgrades = complete.Child("upgradesButton");
    Engine::Button& upgradesButton = AddButton("Upgrades Button", root, upgrades, upgrades.Required<std::string>("text"), colors.text);
    Engine::Object& highlight = Engine::Object::Create("Upgrade Highlight", &upgradesButton.GetObject().GetTransform());
    Engine::RectTransform& highlightRect = Engine::RectTransform::Of(highlight);
    highlightRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    highlightRect.SetSizeDelta(upgrades.Required<Vector2>("highlightSize"));
    AddImage(highlight, art.cellBadge, Engine::ImageType::Simple);

    UIComplete& page = pageObject.AddComponent<UIComplete>();
    page.winWindow = winWindow;
    page.loseWindow = loseWindow;
    page.upgradesButton = upgradesButton;
    page.backgroundFadeObject = fade;
    page.safeAreaRectTransform = *frame.safeArea;
    page.rewardAmountText = rewardText;
    page.highlightUpgradeIcon = highlight;
    BuildEndPages(complete, controller);
    return page;
}

void ReadBattleFigures(UIComplete& page, const BattleScene& battle) {
    Engine::Ref<::Velmora::Battle::WaveManager> waves = battle.waves;
    page.battleFigures = [waves] {
        BattleFigures figures;
        if (const ::Velmora::Battle::WaveManager* manager = waves.Get()) {
            figures.currentWave = manager->CurrentWave();
            figures.totalWaves = manager->TotalWaves();
        }
        if (::Velmora::LocalWallet::WalletService* wallet = ::Velmora::LocalWallet::WalletService::Instance()) {
            figures.coinsEarned = wallet->GetCurrentBattleCoinsEarned();
        }
        figures.upgradeAvailable = ::Velmora::SkillTreeSystem::SkillTreeService::CheckForAvailableUpgrades();
        return figures;
    };
    page.showSkillTree = ShowSkillTreePage;
}

}  // namespace Stonewake::Scenes
