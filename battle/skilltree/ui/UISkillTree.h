#pragma once

#include <string_view>
#include <vector>

#include "battle/skilltree/ui/SkillTreeSlot.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "shell/ui/SimpleCallback.h"
#include "shell/ui/UIPage.h"

namespace Velmora::SkillTreeSystem::UI {

// The skill-tree page: one slot per tree entry; the next entry is the only buyable one, and
// buying it records it and refreshes every slot. Main thread.
class UISkillTree : public BlockGame::UIPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.SkillTreeSystem.UI.UISkillTree";

    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<SkillTreeSlot> slotTemplate;
    Engine::Ref<Engine::Object> parent;
    Engine::Ref<Engine::Object> UpgradeHighLightIcon;
    // Shows the adventure page, which belongs to the menu scene that places this page; authored
    // with the scene.
    BlockGame::SimpleCallback showAdventurePage;

    std::string_view PageTypeName() const override { return TypeFullName; }
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnDestroy() override;

    void InitTree();
    void RefreshTree();
    void OnSkillActivated(int slotIndex);
    void OnBackButtonClicked();
    const std::vector<Engine::Ref<SkillTreeSlot>>& Slots() const { return skillTreeSlots; }

private:
    std::vector<Engine::Ref<SkillTreeSlot>> skillTreeSlots;
};

}  // namespace Velmora::SkillTreeSystem::UI
