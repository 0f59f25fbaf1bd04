#pragma once

#include "battle/perks/InGamePerkTracker.h"
#include "battle/perks/PerksCollectionProvider.h"
#include "battle/perks/UIPerksPanel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Velmora::PerksSystem {

// Offers three random perks of the collection for the hero's level, applies the one picked and
// counts it against its per-battle limit. OnPerkSelectionComplete ends each choice; with no perk
// to offer it is raised at once, so the level-up sequence never waits on an empty panel.
class PerkManager : public Engine::Component {
public:
    static constexpr int PerksOffered = 3;

    Engine::Ref<PerksCollectionProvider> perksCollectionProvider;
    Engine::Ref<UIPerksPanel> perksPanel;

    Engine::Event<> OnPerkSelectionComplete;
    Engine::Event<> OnPerkAppliedEvent;

    void ShowPerkSelection(int level);
    void OnPerkSelected(SkillSystem::ISkillData* perk);
    const InGamePerkTracker& PerkTracker() const { return perkTracker; }

private:
    void ApplyPerkToPlayer(SkillSystem::ISkillData& perk);

    InGamePerkTracker perkTracker;
};

}  // namespace Velmora::PerksSystem
