/*
 * Ties a set of widgets to one perk: SetupCard stores the perk, and a button click sends it
 * through SelectPerk to the subscribers of OnPerkSelected.
 */
#pragma once

#include "battle/skills/ISkillData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::PerksSystem {

// One perk card of the level-up choice: shows a perk and raises OnPerkSelected when its button
// is clicked.
class UIPerkCard : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> name;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Text> statsDifference;
    Engine::Ref<Engine::Button> selectButton;
    Engine::Ref<Engine::Image> border;

    Engine::Event<SkillSystem::ISkillData*> OnPerkSelected;

    void Awake() override;
    void OnDestroy() override;

    void SetupCard(SkillSystem::ISkillData* perk);
    // Passes null if no perk was set up; PerkManager then ends the choice without applying
    // anything.
    void SelectPerk() { OnPerkSelected.Raise(perkData); }
    SkillSystem::ISkillData* PerkData() const { return perkData; }

private:
    // Borrowed, not owned: the perk must stay alive for as long as the card can be clicked.
    SkillSystem::ISkillData* perkData = nullptr;
    Engine::Ref<Engine::Image> banner;
};

}  // namespace Velmora::PerksSystem
