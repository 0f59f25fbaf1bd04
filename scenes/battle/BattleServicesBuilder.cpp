#include "scenes/battle/BattleServicesBuilder.h"

#include "battle/content/BattleContent.h"
#include "battle/progression/ProgressionService.h"
#include "battle/skilltree/SkillTreeService.h"
#include "battle/stats/StatsService.h"
#include "battle/wallet/WalletService.h"
#include "engine/core/Object.h"

namespace Stonewake::Scenes {

void BuildBattleServices(Engine::ContentLoader& content) {
    const Velmora::Battle::BattleContent battle = Velmora::Battle::BattleContent::Load(content);
    Engine::Object& services = Engine::Object::Create("[BATTLE SERVICES]");
    services.SetActive(false);
    auto& stats = services.AddComponent<Velmora::Stats::StatsService>();
    stats.levelDatabase = battle.levelDatabase;
    auto& skillTree = services.AddComponent<Velmora::SkillTreeSystem::SkillTreeService>();
    skillTree.collection = battle.skillTree;
    services.AddComponent<Velmora::Progression::ProgressionService>().Progression = battle.progression;
    services.AddComponent<Velmora::LocalWallet::WalletService>();
    services.SetActive(true);
    services.KeepAcrossSceneLoads();
    stats.Init();
    skillTree.Init();
}

}  // namespace Stonewake::Scenes
