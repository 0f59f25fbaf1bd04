/*
 * Looks the skill-tree page up through the static UIController and shows it, or logs a warning and
 * changes nothing when the lookup returns null.
 */
#include "scenes/menu/SkillTreePage.h"

#include "battle/skilltree/ui/UISkillTree.h"
#include "engine/log/Log.h"
#include "shell/ui/UIController.h"

namespace Stonewake::Scenes {

void ShowSkillTreePage() {
    using Velmora::SkillTreeSystem::UI::UISkillTree;
    if (UISkillTree* page = Velmora::BlockGame::UIController::GetPage<UISkillTree>()) {
        Velmora::BlockGame::UIController::ShowPage(*page);
        return;
    }
    Engine::Log::Warning("[Menu] This scene has no skill-tree page to show");
}

}  // namespace Stonewake::Scenes
