/*
 * Puts a component on a new object and hands its level index to the menu controller in Start.
 */
#include "scenes/menu/StartLevelShortcut.h"

#include "engine/core/Object.h"
#include "puzzle/menu/MenuController.h"

namespace Stonewake::Scenes {

void StartLevelShortcut::AddTo(Engine::Scene& /*scene*/, int levelIndex) {
    // The index must be set before Start reads it.
    Engine::Object::Create("Start Level Shortcut").AddComponent<StartLevelShortcut>().levelIndex = levelIndex;
}

void StartLevelShortcut::Start() { Velmora::BlockGame::MenuController::OnAdventureLevelClicked(levelIndex); }

}  // namespace Stonewake::Scenes
