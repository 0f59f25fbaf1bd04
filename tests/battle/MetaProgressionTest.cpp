/*
 * Checks what lasts beyond a single battle: coins in the wallet and progress through the chapters.
 * The tests create only the services, with no battle objects, then raise game events or call the
 * services directly and read the resulting balance or indices.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/wallet/PurchaseEvents.h"
#include "puzzle/game/GameplayEvents.h"
#include "shell/save/SaveController.h"
#include "tests/battle/BattleWorld.h"

namespace Stonewake::Testing {
namespace {

using Velmora::BlockGame::SaveController;
using Velmora::BlockGame::Velmora::GameplayEvents;
using Velmora::BlockGame::Velmora::PurchaseEvents;

TEST(Wallet, PaysTenPerClearedWaveAndANewBattleStartsAtZero) {
    BattleSetup setup;
    setup.spawnBattle = false;
    BattleWorld world(setup);
    int changes = 0;
    world.wallet->OnWalletDataChanged.Subscribe(Engine::SubscriberKey::Of(&changes), [&changes] { ++changes; });
    for (int i = 0; i < 3; ++i) GameplayEvents::OnWaveCleared.Raise();
    EXPECT_EQ(world.wallet->Coins(), 30);
    EXPECT_EQ(world.wallet->GetCurrentBattleCoinsEarned(), 30);
    // One notification for each cleared wave, none combined.
    EXPECT_EQ(changes, 3);
    GameplayEvents::OnGameStarted.Raise();
    // Starting a game resets only the coins earned in the battle; the balance of 30 stays.
    EXPECT_EQ(world.wallet->GetCurrentBattleCoinsEarned(), 0);
    EXPECT_EQ(world.wallet->Coins(), 30);
}

TEST(Wallet, APurchaseNeedsTheFullPrice) {
    BattleSetup setup;
    setup.spawnBattle = false;
    BattleWorld world(setup);
    std::vector<int> prices;
    PurchaseEvents::OnPurchaseMade.Subscribe(Engine::SubscriberKey::Of(&prices), [&prices](PurchaseEvents::PurchaseData d) { prices.push_back(d.Price); });
    world.wallet->AddCoins(49);
    // One coin short: the purchase is refused and no event is sent.
    EXPECT_FALSE(world.wallet->TryMakePurchase(50));
    EXPECT_TRUE(prices.empty());
    world.wallet->AddCoins(1);
    // A balance equal to the price is enough and leaves zero.
    EXPECT_TRUE(world.wallet->TryMakePurchase(50));
    EXPECT_EQ(prices, (std::vector<int>{50}));
    EXPECT_EQ(world.wallet->Coins(), 0);
    // The event is static while the handler writes to a local vector, so it must be removed before
    // the vector goes.
    PurchaseEvents::OnPurchaseMade.Unsubscribe(Engine::SubscriberKey::Of(&prices));
}

TEST(Progression, WinsWalkTheChaptersAndTheLastStartsItsChapterAgain) {
    BattleSetup setup;
    setup.spawnBattle = false;
    setup.chapters = {{{{1}}, {{1}}, {{1}}}, {{{1}}, {{1}}}};
    BattleWorld world(setup);
    // Fetched once and read after each win, as the service updates this same object.
    auto* data = world.progressionService->GetSavedProgressionData();
    std::vector<std::pair<int, int>> steps;
    for (int i = 0; i < 5; ++i) {
        world.progressionService->UpdateGameProgressionPostWin();
        steps.emplace_back(data->MaxChapterIndex, data->MaxBattleIndex);
    }
    // Chapter 0 has three battles and chapter 1 has two. The third win moves on to {1, 0}; the
    // fifth, in the last battle of all, returns to {1, 0} and not to the first chapter.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 0}}));
}

TEST(Progression, AnIndexOutsideTheAssetIsKept) {
    BattleSetup setup;
    setup.spawnBattle = false;
    BattleWorld world(setup);
    auto* data = world.progressionService->GetSavedProgressionData();
    data->MaxChapterIndex = 0;
    // The default setup has one chapter with one battle, so battle 4, and chapter 9 below, do not
    // exist. A win then leaves the index as it was.
    data->MaxBattleIndex = 4;
    world.progressionService->UpdateGameProgressionPostWin();
    EXPECT_EQ(data->MaxBattleIndex, 4);
    data->MaxChapterIndex = 9;
    world.progressionService->UpdateGameProgressionPostWin();
    EXPECT_EQ(data->MaxChapterIndex, 9);
}

}  // namespace
}  // namespace Stonewake::Testing
