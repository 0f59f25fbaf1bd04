/*
 * Tracks progress through the skill tree as a single index, kept in memory and in the preference
 * store. Init loads that index and replays the upgrades up to it, and the static methods then read
 * or move it, with fallbacks for when no service instance exists.
 */
#include "battle/skilltree/SkillTreeService.h"

#include "battle/skills/ISkillCostData.h"
#include "battle/wallet/WalletService.h"

namespace Velmora::SkillTreeSystem {

void SkillTreeService::Init() {
    persistence = SkillTreePersistence();
    lastActivatedSkillIndex = persistence.Load();
    if (!collection) return;
    // A stored 2 applies entries 0, 1 and 2, while -1 applies none. ApplyUpgrade is called instead
    // of Activate, which would charge the coins again.
    for (int i = 0; i <= lastActivatedSkillIndex; ++i) {
        // Past the end, or an entry that is not an upgrade: only real upgrades apply.
        if (SkillSystem::ISkillUpgradeData* upgrade = collection->GetEntryDataByIndex(i)) upgrade->ApplyUpgrade();
    }
}

int SkillTreeService::LastActivatedSkillIndex() {
    const SkillTreeService* service = Instance();
    return service != nullptr ? service->lastActivatedSkillIndex : SkillTreePersistence::DefaultValue;
}

const SkillSystem::SkillDataCollection* SkillTreeService::Collection() {
    const SkillTreeService* service = Instance();
    return service != nullptr ? service->collection.get() : nullptr;
}

// Only records the index in memory and in the store; paying and applying the upgrade are not done
// here.
void SkillTreeService::SetLastActivatedSkillIndex(int slotIndex) {
    SkillTreeService* service = Instance();
    if (service == nullptr) return;
    service->lastActivatedSkillIndex = slotIndex;
    service->persistence.Save(slotIndex);
}

bool SkillTreeService::CheckForAvailableUpgrades() {
    const SkillSystem::SkillDataCollection* tree = Collection();
    if (tree == nullptr) return false;
    // With nothing bought this is -1 + 1 = 0, the first entry; once the last entry is bought it
    // equals the size and the check below returns false.
    const int next = LastActivatedSkillIndex() + 1;
    if (next < 0 || next >= static_cast<int>(tree->SkillEntryDataCollection.size())) return false;
    const auto* cost = dynamic_cast<const SkillSystem::ISkillCostData*>(tree->SkillEntryDataCollection[static_cast<std::size_t>(next)].get());
    if (cost == nullptr || dynamic_cast<const SkillSystem::ISkillUpgradeData*>(cost) == nullptr) return false;
    LocalWallet::WalletService* wallet = LocalWallet::WalletService::Instance();
    return wallet != nullptr && cost->CostValue() <= static_cast<float>(wallet->Coins());
}

}  // namespace Velmora::SkillTreeSystem
