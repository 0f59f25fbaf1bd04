#pragma once

#include <string_view>

#include "engine/content/ContentLoader.h"
#include "shell/ui/UIController.h"

namespace Stonewake::Scenes {

inline constexpr std::string_view MenuSkillTreeContent = "menu/skilltree.json";

// Builds the menu's skill-tree page from content ("menu/skilltree.json"): the coins, the next
// battle, the upgrade highlight, a back button to the adventure page and a slot template of three
// looks that the page copies once per tree entry. The page is drawn over the pages built before
// it. Content errors throw ContentError.
void BuildSkillTreePage(Engine::ContentLoader& content, Velmora::BlockGame::UIController& ui);

}  // namespace Stonewake::Scenes
