#include <gtest/gtest.h>

#include "battle/skills/AmmoSkillData.h"
#include "battle/skills/HealSkillData.h"
#include "battle/skills/IncreaseArmorSkill.h"
#include "battle/skills/IncreaseLifestealSkill.h"
#include "battle/skills/RicochetSkill.h"
#include "battle/skills/XpSkillData.h"
#include "battle/skills/IncreaseDamageUpgrade.h"
#include "battle/skills/IncreaseHealthUpgrade.h"
#include "battle/skills/IncreaseXPGainUpgrade.h"
#include "battle/skilltree/ui/UISkillTree.h"
#include "engine/storage/PlayerPrefs.h"
#include "shell/save/SaveController.h"
#include "tests/battle/BattleWorld.h"
#include "tests/shell/SaveTestSupport.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::Duskharrow::Skills;
using namespace Velmora::SkillTreeSystem::UI;
using Velmora::SkillTreeSystem::SkillTreeService;

std::shared_ptr<Velmora::SkillSystem::SkillDataCollection> Tree() {
    auto tree = std::make_shared<Velmora::SkillSystem::SkillDataCollection>();
    auto damage = std::make_shared<IncreaseDamageUpgrade>();
    damage->DamageIncrease = 5;
    damage->costValue = 50.0f;
    auto health = std::make_shared<IncreaseHealthUpgrade>();
    health->HealthIncrease = 20;
    health->costValue = 99.9f;
    tree->SkillEntryDataCollection = {damage, health, std::make_shared<AmmoSkillData>()};
    return tree;
}

// The page with a slot template of three looks and one button, as the menu scene authors it.
UISkillTree& BuildPage() {
    Engine::Object& slotObject = Engine::Object::Create("Slot Template");
    slotObject.SetActive(false);
    auto& slot = slotObject.AddComponent<SkillTreeSlot>();
    auto& button = Engine::Object::Create("Button", &slotObject.GetTransform()).AddComponent<Engine::Button>();
    slot.ActivateButton = button;
    auto& locked = slotObject.AddComponent<LockedState>();
    locked.Locked = Engine::Object::Create("Locked", &slotObject.GetTransform());
    auto& unlocked = slotObject.AddComponent<UnlockedState>();
    unlocked.ActivateButton = button;
    unlocked.UnlockedVisual = Engine::Object::Create("Unlocked", &slotObject.GetTransform());
    unlocked.HighlightVisual = Engine::Object::Create("Highlight", &slotObject.GetTransform());
    auto& activated = slotObject.AddComponent<ActivatedState>();
    activated.ActivatedVisual = Engine::Object::Create("Activated", &slotObject.GetTransform());
    activated.StatValue = Engine::Object::Create("Value", &slotObject.GetTransform()).AddComponent<Engine::Text>();
    slot.lockedState = locked;
    slot.unlockedState = unlocked;
    slot.activatedState = activated;

    Engine::Object& pageObject = Engine::Object::Create("Skill Tree");
    auto& page = pageObject.AddComponent<UISkillTree>();
    page.slotTemplate = slot;
    page.parent = pageObject;
    page.UpgradeHighLightIcon = Engine::Object::Create("Highlight Icon", &pageObject.GetTransform());
    page.Init();
    return page;
}

// What a click on the slot's button runs.
void Press(SkillTreeSlot& slot) { slot.ActivateButton->OnClick.Raise(); }

TEST(SkillTree, NothingBoughtShowsSlotZeroUnlockedAndAppliesNothing) {
    BattleSetup setup;
    setup.spawnBattle = false;
    setup.skillTree = Tree();
    BattleWorld world(setup);
    UISkillTree& page = BuildPage();
    ASSERT_EQ(page.Slots().size(), 3u);
    EXPECT_EQ(page.Slots()[0]->CurrentState(), page.Slots()[0]->unlockedState.Get());
    EXPECT_EQ(page.Slots()[1]->CurrentState(), page.Slots()[1]->lockedState.Get());
    EXPECT_EQ(world.stats->BasePlayerStats()->AttackDamage->TotalValue(), 10.0f);
    EXPECT_FALSE(page.UpgradeHighLightIcon->ActiveSelf());
}

TEST(SkillTree, ABoughtUpgradeIsPaidSavedAndPartOfTheNextBattleAndOfTheNextRun) {
    {
        BattleSetup setup;
        setup.spawnBattle = false;
        setup.skillTree = Tree();
        BattleWorld world(setup);
        UISkillTree& page = BuildPage();
        Press(*page.Slots()[0]);  // 0 coins: the payment fails and nothing is recorded
        EXPECT_EQ(SkillTreeService::LastActivatedSkillIndex(), -1);
        world.wallet->AddCoins(60);
        page.RefreshTree();
        EXPECT_TRUE(page.UpgradeHighLightIcon->ActiveSelf());
        Press(*page.Slots()[0]);
        EXPECT_EQ(world.wallet->Coins(), 10);
        EXPECT_EQ(SkillTreeService::LastActivatedSkillIndex(), 0);
        EXPECT_EQ(page.Slots()[0]->CurrentState(), page.Slots()[0]->activatedState.Get());
        EXPECT_EQ(page.Slots()[0]->activatedState->StatValue->GetText(), "+5");
        EXPECT_EQ(page.Slots()[1]->CurrentState(), page.Slots()[1]->unlockedState.Get());
        world.StartBattle();
        EXPECT_EQ(world.hero->Stats().AttackDamage->TotalValue(), 15.0f);
        // The preference and the coins are on disk at once.
        ASSERT_TRUE(Velmora::BlockGame::SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
        EXPECT_TRUE(SaveTest::EntryText(SaveTest::ReadSaveFile(), Velmora::BlockGame::StringKey("Velmora.LocalWallet.WalletData"))
                        ->find("10") != std::string::npos);
    }
    BattleSetup restart;
    restart.spawnBattle = false;
    restart.clearSave = false;
    restart.skillTree = Tree();
    BattleWorld world(restart);
    EXPECT_EQ(world.wallet->Coins(), 10);
    EXPECT_EQ(world.stats->BasePlayerStats()->AttackDamage->TotalValue(), 15.0f);
    UISkillTree& page = BuildPage();
    EXPECT_EQ(page.Slots()[1]->CurrentState(), page.Slots()[1]->unlockedState.Get());
}

TEST(SkillTree, PressingAnEntryThatIsNotAnUpgradeDoesNothing) {
    BattleSetup setup;
    setup.spawnBattle = false;
    setup.skillTree = Tree();
    BattleWorld world(setup);
    world.wallet->AddCoins(500);
    SkillTreeService::SetLastActivatedSkillIndex(1);
    UISkillTree& page = BuildPage();
    ASSERT_EQ(page.Slots()[2]->CurrentState(), page.Slots()[2]->unlockedState.Get());
    Press(*page.Slots()[2]);
    EXPECT_EQ(SkillTreeService::LastActivatedSkillIndex(), 1);
    EXPECT_EQ(world.wallet->Coins(), 500);
}

TEST(SkillTree, AFractionalCostIsAffordableWithoutItsFractionButNotHighlighted) {
    BattleSetup setup;
    setup.spawnBattle = false;
    setup.skillTree = Tree();
    BattleWorld world(setup);
    SkillTreeService::SetLastActivatedSkillIndex(0);
    world.wallet->AddCoins(99);
    UISkillTree& page = BuildPage();
    SkillTreeSlot& slot = *page.Slots()[1];
    EXPECT_TRUE(slot.ActivateButton->Interactable());
    EXPECT_FALSE(slot.unlockedState->HighlightVisual->ActiveSelf());
    EXPECT_FALSE(page.UpgradeHighLightIcon->ActiveSelf());
    Press(slot);
    EXPECT_EQ(world.wallet->Coins(), 0);
    EXPECT_EQ(SkillTreeService::LastActivatedSkillIndex(), 1);
}

}  // namespace
}  // namespace Stonewake::Testing
