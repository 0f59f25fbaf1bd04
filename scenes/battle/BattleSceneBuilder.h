#pragma once

#include "battle/content/BattleContent.h"
#include "battle/hud/LineClearVFX.h"
#include "battle/hud/WarriorView.h"
#include "battle/hud/XpView.h"
#include "battle/manager/PravikGameManager.h"
#include "battle/perks/PerkManager.h"
#include "battle/time/TimeService.h"
#include "engine/content/ContentNode.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "puzzle/dock/LevelDockBehavior.h"

namespace Stonewake::Scenes {

// What the battle of a scene hangs on: the dock it deals, the canvas its HUD and perk choice
// sit in (none: no HUD), and whether its last wave wins the level.
struct BattleWiring {
    Engine::Ref<Velmora::BlockGame::LevelDockBehavior> dock;
    Engine::Transform* canvas = nullptr;
    bool winsLevel = true;
};

// The battle's objects, for the scene root and for tests.
struct BattleScene {
    Velmora::Battle::Warrior* hero = nullptr;
    Velmora::Battle::WaveManager* waves = nullptr;
    Velmora::Battle::PravikGameManager* manager = nullptr;
    Velmora::TimeService* time = nullptr;
    Velmora::PerksSystem::PerkManager* perks = nullptr;
    Velmora::PerksSystem::UIPerksPanel* panel = nullptr;
    std::vector<Velmora::PerksSystem::UIPerkCard*> cards;
    Velmora::LineClearVFX* trails = nullptr;
    Velmora::Battle::WarriorView* view = nullptr;
    Velmora::Battle::XpView* xpView = nullptr;
};

// Builds the battle strip above the board: backdrop, hero with its looks and projectiles per
// level, enemy templates per kind, the wave manager on the saved battle's waves, the battle
// manager, its pause service, the perk choice, the trails of cleared lines and the HUD. Every
// number comes from the battle layout and content; templates go under `templates`. Call it
// inside the scene's build, before its objects wake.
BattleScene BuildBattle(const Engine::ContentNode& layout, Velmora::Battle::BattleContent& content, Engine::Transform& templates,
                        const BattleWiring& wiring);

}  // namespace Stonewake::Scenes
