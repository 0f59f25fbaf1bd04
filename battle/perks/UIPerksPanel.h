#pragma once

#include <functional>
#include <vector>

#include "battle/perks/UIPerkCard.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Velmora::PerksSystem {

// The level-up choice: up to one card per perk offered; a pick calls the kept callback.
class UIPerksPanel : public Engine::Component {
public:
    using PerkSelectedCallback = std::function<void(SkillSystem::ISkillData*)>;

    std::vector<Engine::Ref<UIPerkCard>> perksCards;

    void Awake() override;
    void ShowPerks(const std::vector<SkillSystem::ISkillData*>& perks, PerkSelectedCallback onPerkSelected);
    void HidePanel();
    bool IsShown() const;

private:
    void OnCardSelected(SkillSystem::ISkillData* perk);

    Engine::Ref<Engine::Canvas> canvas;
    PerkSelectedCallback onPerkSelectedCallback;
};

}  // namespace Velmora::PerksSystem
