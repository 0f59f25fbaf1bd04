/*
 * Builds the skill-tree page and the single slot template its entries are made from.
 * BuildSlotTemplate stacks a card and the looks for locked, unlocked and activated, then ties each
 * look to a state component and the states to the slot. BuildSkillTreePage makes the background,
 * header, back button and an empty container, and hands template and container to the page's
 * component. Names, descriptions, costs and values start as empty texts, and the icons as a stock
 * picture.
 */
#include "scenes/menu/MenuSkillTreeBuilder.h"

#include <string>

#include "battle/progression/ProgressionText.h"
#include "battle/skilltree/ui/UISkillTree.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/menu/UIAdventure.h"
#include "scenes/game/GameArt.h"
#include "scenes/menu/PageWidgets.h"
#include "scenes/menu/SkillTreeSlotLayout.h"
#include "shell/ui/UICanvasBuilder.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::SkillTreeSystem::UI;
using namespace PageWidgets;
using Engine::Color;
using Engine::ContentNode;
using Engine::Vector2;

constexpr Vector2 Middle{0.5f, 0.5f};

// BuildSkillTreePage fills this by position, and the members all have the same type. Reordering
// them without changing that list would swap colours with no compile error.
struct Colors {
    Color title, text, muted, card, highlight, lockedDim, activated;
};

// Makes a child that fills its parent. Used for layers that must follow the parent's size, such as
// the card, the looks and the page background.
Engine::Object& Stretched(const std::string& name, Engine::Transform& parent) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    Engine::RectTransform::Of(object).StretchToParent();
    return object;
}

// One entry: a card with the skill's icon, name and description, and on its right the buy button
// (unlocked), the bought value (activated) or a lock over the whole card (locked).
SkillTreeSlot& BuildSlotTemplate(const ContentNode& node, Engine::Transform& parent, const Colors& colors) {
    const GameArt& art = GameArt::Get();
    const ContentNode cardNode = node.Child("card");
    Engine::Object& slotObject = Node("Slot Template", parent, Middle, cardNode);
    // Switched off before its children and components are added, so the template itself does not
    // show up as an entry.
    slotObject.SetActive(false);
    Engine::Transform& root = slotObject.GetTransform();

    Engine::Object& highlight = Stretched("Highlight", root);
    const float border = node.Required<float>("highlightBorder");
    // On a stretched rectangle the size delta is added to the parent's size. A border of 4 adds 8
    // to the width and height, which is 4 on each side. The card is created next and covers the
    // middle, so only this rim stays visible.
    Engine::RectTransform::Of(highlight).SetSizeDelta({2.0f * border, 2.0f * border});
    AddImage(highlight, art.button, Engine::ImageType::Sliced, colors.highlight);
    AddImage(Stretched("Card", root), art.popupPanel, Engine::ImageType::Sliced, colors.card);

    // The star is a placeholder. This one image is handed to all three states below, so whichever
    // is current works on the same icon.
    Engine::Image& icon = AddImage(Node("Icon", root, Middle, node.Child("icon")), art.star, Engine::ImageType::Simple);
    // The name and description belong to this component and not to the states, since they sit on
    // the card itself and not inside one of the looks.
    auto& layout = slotObject.AddComponent<SkillTreeSlotLayout>();
    layout.firstPosition = node.Required<Vector2>("firstPosition");
    layout.step = node.Required<Vector2>("step");
    const ContentNode name = node.Child("name");
    layout.nameText = AddText(Node("Name", root, Middle, name), "", name.Required<int>("fontSize"), colors.text, Engine::TextAnchor::MiddleLeft);
    const ContentNode description = node.Child("description");
    layout.descriptionText =
        AddText(Node("Description", root, Middle, description), "", description.Required<int>("fontSize"), colors.muted, Engine::TextAnchor::MiddleLeft);

    // Parent of everything that concerns buying, so hiding this one object hides the button, its
    // coin and the cost together.
    Engine::Object& unlockedVisual = Stretched("Unlocked", root);
    const ContentNode buy = node.Child("buy");
    // Set by AddButton through its last argument. It has to be filled before the lines below use
    // it to shift the cost and to wire the unlocked state.
    Engine::Text* costText = nullptr;
    Engine::Button& button = AddButton("Buy Button", unlockedVisual.GetTransform(), Middle, buy, "", colors.title, &costText);
    Engine::Object& costIcon = Engine::Object::Create("Cost Icon", &button.GetTransform());
    Engine::RectTransform& costIconRect = Engine::RectTransform::Of(costIcon);
    const Vector2 iconSize = buy.Required<Vector2>("iconSize");
    // Pinned to the middle of the button's left edge, so the coin keeps its place when the
    // button's width changes.
    costIconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    costIconRect.SetSizeDelta(iconSize);
    // The offset equals the coin's own width. With a centred pivot, a coin 30 wide has its centre
    // at 30 and covers 15 to 45 from the edge, which leaves half a coin of margin.
    costIconRect.SetAnchoredPosition({iconSize.x, 0.0f});
    Engine::Image& costImage = AddImage(costIcon, art.star, Engine::ImageType::Simple);
    // The cost sits to the right of its coin.
    Engine::RectTransform::Of(costText->GetObject()).SetAnchoredPosition({iconSize.x / 2.0f, 0.0f});

    // Built like the unlocked look: the value and its check mark share this parent and are shown
    // or hidden as one.
    Engine::Object& activatedVisual = Stretched("Activated", root);
    const ContentNode activated = node.Child("activated");
    Engine::Object& value = Node("Value", activatedVisual.GetTransform(), Middle, activated);
    Engine::Text& statValue = AddText(value, "", activated.Required<int>("fontSize"), colors.activated);
    Engine::Object& check = Engine::Object::Create("Check", &value.GetTransform());
    Engine::RectTransform& checkRect = Engine::RectTransform::Of(check);
    // Anchored to the left edge of the value's box and not to the text, so the mark stays put
    // however long the value is.
    checkRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    checkRect.SetSizeDelta(activated.Required<Vector2>("checkSize"));
    AddImage(check, art.check, Engine::ImageType::Simple, colors.activated);

    // Drawn last, so the lock dims the whole card.
    Engine::Object& lockedVisual = Stretched("Locked", root);
    AddImage(lockedVisual, art.popupPanel, Engine::ImageType::Sliced, colors.lockedDim);
    Label("Locked Label", lockedVisual.GetTransform(), Middle, node.Child("locked"), colors.muted);

    auto& slot = slotObject.AddComponent<SkillTreeSlot>();
    // The slot and the unlocked state refer to the same button, so a replacement has to be set in
    // both places.
    slot.ActivateButton = button;
    auto& locked = slotObject.AddComponent<LockedState>();
    locked.Locked = lockedVisual;
    locked.Icon = icon;
    // The highlight goes to this state alone. The locked and activated states hold no reference to
    // it and cannot switch it.
    auto& unlocked = slotObject.AddComponent<UnlockedState>();
    unlocked.CostIcon = costImage;
    unlocked.CostValue = *costText;
    unlocked.ActivateButton = button;
    unlocked.UnlockedVisual = unlockedVisual;
    unlocked.HighlightVisual = highlight;
    unlocked.Icon = icon;
    auto& bought = slotObject.AddComponent<ActivatedState>();
    bought.StatValue = statValue;
    bought.ActivatedVisual = activatedVisual;
    bought.Icon = icon;
    // The slot reaches its looks through these three references, so the state components must
    // exist before this point.
    slot.lockedState = locked;
    slot.unlockedState = unlocked;
    slot.activatedState = bought;
    // Each look shows itself when its state becomes current.
    for (Engine::Object* visual : {&highlight, &unlockedVisual, &activatedVisual, &lockedVisual}) visual->SetActive(false);
    return slot;
}

}  // namespace

void BuildSkillTreePage(Engine::ContentLoader& content, Velmora::BlockGame::UIController& ui) {
    const ContentNode node = content.Load(MenuSkillTreeContent);
    const ContentNode palette = node.Child("colors");
    const Colors colors{palette.Required<Color>("title"),     palette.Required<Color>("text"),      palette.Required<Color>("muted"),
                        palette.Required<Color>("card"),      palette.Required<Color>("highlight"), palette.Required<Color>("lockedDim"),
                        palette.Required<Color>("activated")};
    const GameArt& art = GameArt::Get();

    Engine::Object& pageObject = Velmora::BlockGame::UICanvasBuilder::CreatePageObject(ui, "UISkillTree");
    // The other widgets are children of this background and not of the page object, so they are
    // drawn over it and move with it.
    Engine::Object& background = Stretched("Background", pageObject.GetTransform());
    // The page covers the start page below and takes the touches meant for it.
    AddImage(background, nullptr, Engine::ImageType::Simple, palette.Required<Color>("background")).SetRaycastTarget(true);
    Engine::Transform& root = background.GetTransform();

    // Middle of the top edge; the title and the upgrade highlight are placed relative to it.
    constexpr Vector2 Top{0.5f, 1.0f};
    Label("Title", root, Top, node.Child("title"), colors.title);
    Engine::Object& upgradeHighlight = Node("Upgrade Highlight", root, Top, node.Child("upgradeHighlight"));
    AddImage(upgradeHighlight, art.sparkle, Engine::ImageType::Simple, colors.highlight);
    CoinDisplay(root, {0.0f, 1.0f}, node.Child("coins"), colors.title);

    const ContentNode progression = node.Child("progression");
    Label("Progression Caption", root, {1.0f, 1.0f}, progression.Child("caption"), colors.muted);
    const ContentNode progressionValue = progression.Child("value");
    Engine::Object& battle = Node("Progression", root, {1.0f, 1.0f}, progressionValue);
    AddText(battle, "", progressionValue.Required<int>("fontSize"), colors.text);
    // Added after the text on the same object, so the text is already there when this component is
    // created.
    battle.AddComponent<Velmora::Progression::ProgressionText>();

    const ContentNode back = node.Child("back");
    Engine::Button& backButton = AddButton("Back Button", root, {0.5f, 0.0f}, back, back.Required<std::string>("text"), colors.text);

    // The template is created beside this container and not inside it, so the container starts out
    // empty and the template is not counted among its entries.
    Engine::Object& slots = Stretched("Slots", root);
    SkillTreeSlot& slotTemplate = BuildSlotTemplate(node.Child("slots"), root, colors);

    auto& page = pageObject.AddComponent<UISkillTree>();
    page.backButton = backButton;
    page.slotTemplate = slotTemplate;
    page.parent = slots;
    page.UpgradeHighLightIcon = upgradeHighlight;
    // Gives the page its way back as a callback. It captures nothing, so it does not depend on
    // anything local to this function.
    page.showAdventurePage = [] { Velmora::BlockGame::UIController::ShowPage<Velmora::BlockGame::UIAdventure>(); };
}

}  // namespace Stonewake::Scenes
