/*
 * Runs one perk choice: the level selects a collection, the tracker filters its random draw, the
 * panel shows the result and a click comes back through OnPerkSelected. ShowPerkSelection either
 * raises OnPerkSelectionComplete itself or leaves that to the pick.
 */
#include "battle/perks/PerkManager.h"

#include "foundation/logging/Debug.h"

namespace Velmora::PerksSystem {

void PerkManager::ShowPerkSelection(int level) {
    const PerksCollectionProvider* provider = perksCollectionProvider.Get();
    const SkillSystem::SkillDataCollection* collection = provider != nullptr ? provider->GetCollection(level) : nullptr;
    UIPerksPanel* panel = perksPanel.Get();
    if (collection == nullptr) {
        Velmora::Debug::Log("PerkDatabase not assigned!");
        OnPerkSelectionComplete.Raise();
        return;
    }
    const auto perks = collection->GetRandomSkills(PerksOffered, [this](SkillSystem::ISkillData& perk) { return !perkTracker.IsReachedLimit(perk); });
    if (perks.empty() || panel == nullptr) {
        // Nothing to choose: the battle goes on at once.
        OnPerkSelectionComplete.Raise();
        return;
    }
    // The lambda captures this, so the manager must outlive the open panel.
    panel->ShowPerks(perks, [this](SkillSystem::ISkillData* perk) { OnPerkSelected(perk); });
}

void PerkManager::OnPerkSelected(SkillSystem::ISkillData* perk) {
    // A null perk is neither applied nor counted, yet the panel still closes and the choice still
    // ends.
    if (perk != nullptr) ApplyPerkToPlayer(*perk);
    if (UIPerksPanel* panel = perksPanel.Get()) panel->HidePanel();
    if (perk != nullptr) perkTracker.IncrementPerkTracker(*perk);
    OnPerkSelectionComplete.Raise();
}

void PerkManager::ApplyPerkToPlayer(SkillSystem::ISkillData& perk) {
    perk.Activate();
    OnPerkAppliedEvent.Raise();
}

}  // namespace Velmora::PerksSystem
