#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "battle/manager/PravikGameManager.h"
#include "battle/skilltree/SkillTreePersistence.h"
#include "battle/skilltree/SkillTreeService.h"
#include "battle/skilltree/ui/UISkillTree.h"
#include "battle/stats/StatsService.h"
#include "battle/wallet/WalletCurrencyText.h"
#include "battle/wallet/WalletService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/menu/UILogin.h"
#include "shell/save/SaveController.h"
#include "shell/save/StringKey.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/MenuRoadWorld.h"
#include "tests/shell/SaveTestSupport.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;
using ::Velmora::LocalWallet::WalletService;
using ::Velmora::SkillTreeSystem::SkillTreeService;
using ::Velmora::SkillTreeSystem::UI::SkillTreeSlot;
using ::Velmora::SkillTreeSystem::UI::UISkillTree;

// The page's coin display, found by the component that keeps it in step with the wallet.
std::string CoinText(const UIPage& page) {
    const auto* display = page.GetObject().GetComponentInChildren<::Velmora::LocalWallet::WalletCurrencyText>(true);
    const Engine::Text* text = display != nullptr ? display->GetObject().GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<no coin display>";
}

float BaseAttackDamage() { return ::Velmora::Stats::StatsService::Instance()->BasePlayerStats()->AttackDamage->TotalValue(); }

// A returning player with coins opens the skill tree from the adventure page, buys the first
// entry with a click, comes back and plays: the purchase is paid, stored and part of the battle.
TEST(MenuSkillTree, AClickedSlotIsBoughtSavedAndPartOfTheNextBattle) {
    MenuRoadWorld world;
    Engine::PlayerPrefs::SetInt(::Velmora::Login::UILogin::FIRST_TIME_USER_KEY, 1);
    // Coins won in earlier battles, there before the menu is built.
    WalletService::Instance()->AddCoins(45);
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Menu") && UIController::IsDisplayed<UIAdventure>(); }));
    world.player.StepSeconds(0.6);
    UIAdventure& adventure = *UIController::GetPage<UIAdventure>();
    EXPECT_EQ(CoinText(adventure), "45");
    const float damageBefore = BaseAttackDamage();

    world.Tap(*adventure.skillTreeButton);
    ASSERT_TRUE(world.StepUntil([] { return UIController::IsDisplayed<UISkillTree>(); }));
    EXPECT_FALSE(UIController::IsDisplayed<UIAdventure>());
    UISkillTree& page = *UIController::GetPage<UISkillTree>();
    ASSERT_EQ(page.Slots().size(), SkillTreeService::Collection()->SkillEntryDataCollection.size());
    EXPECT_EQ(CoinText(page), "45");
    EXPECT_TRUE(page.UpgradeHighLightIcon->ActiveSelf());
    SkillTreeSlot& first = *page.Slots()[0];
    SkillTreeSlot& second = *page.Slots()[1];
    EXPECT_EQ(first.CurrentState(), first.unlockedState.Get());
    EXPECT_EQ(second.CurrentState(), second.lockedState.Get());

    // A click on the locked second slot buys nothing; one on the first buys it (cost 30).
    world.Tap(*second.ActivateButton);
    EXPECT_EQ(SkillTreeService::LastActivatedSkillIndex(), -1);
    world.Tap(*first.ActivateButton);
    EXPECT_EQ(WalletService::Instance()->Coins(), 15);
    EXPECT_EQ(SkillTreeService::LastActivatedSkillIndex(), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(::Velmora::SkillTreeSystem::SkillTreePersistence::LastActivatedSkillKey, -1), 0);
    EXPECT_EQ(first.CurrentState(), first.activatedState.Get());
    EXPECT_EQ(second.CurrentState(), second.unlockedState.Get());
    EXPECT_EQ(first.activatedState->StatValue->GetText(), "+2");
    EXPECT_EQ(CoinText(page), "15");
    EXPECT_FALSE(page.UpgradeHighLightIcon->ActiveSelf());
    EXPECT_EQ(BaseAttackDamage(), damageBefore + 2.0f);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
    const auto coins = SaveTest::EntryText(SaveTest::ReadSaveFile(), StringKey("Velmora.LocalWallet.WalletData"));
    ASSERT_TRUE(coins.has_value());
    EXPECT_NE(coins->find("15"), std::string::npos);

    // Back to the adventure page, and into the next battle with the upgrade.
    world.Tap(*page.backButton);
    ASSERT_TRUE(world.StepUntil([] { return UIController::IsDisplayed<UIAdventure>(); }));
    EXPECT_FALSE(UIController::IsDisplayed<UISkillTree>());
    world.player.StepSeconds(0.6);
    world.Tap(*UIController::GetPage<UIAdventure>()->playButton);
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Game"); }));
    world.SkipStartAnimation();
    ::Velmora::Battle::PravikGameManager* battle = ::Velmora::Battle::PravikGameManager::Instance();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->Warrior(), nullptr);
    EXPECT_EQ(battle->Warrior()->Stats().AttackDamage->TotalValue(), damageBefore + 2.0f);
}

}  // namespace
}  // namespace Stonewake::Testing
