#pragma once

namespace Stonewake::Scenes {

// Shows the skill-tree page of the scene loaded last, when it has one; without it the player
// stays on the page shown now, and the log says why.
void ShowSkillTreePage();

}  // namespace Stonewake::Scenes
