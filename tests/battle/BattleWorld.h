#pragma once

#include <memory>
#include <vector>

#include "battle/enemies/Enemy.h"
#include "battle/hero/Attack.h"
#include "battle/hero/AttackManager.h"
#include "battle/hero/PravikLevelDatabase.h"
#include "battle/hero/RicochetAttack.h"
#include "battle/hero/Warrior.h"
#include "battle/manager/PravikGameManager.h"
#include "battle/perks/PerkManager.h"
#include "battle/progression/GameProgression.h"
#include "battle/progression/ProgressionService.h"
#include "battle/skills/SkillDataCollection.h"
#include "battle/skilltree/SkillTreeService.h"
#include "battle/stats/StatsService.h"
#include "battle/time/TimeService.h"
#include "battle/wallet/WalletService.h"
#include "battle/waves/WaveManager.h"
#include "tests/support/HeadlessPlayer.h"

namespace Stonewake::Testing {

using namespace Velmora::Battle;

// What a test authors for its battle: hero rows, battles and perk collections.
struct BattleSetup {
    // Rows of (xp threshold, health, damage, armour, range); a negative health means no upgrade.
    struct Row {
        float xp;
        float health = -1.0f;
        float damage = 0.0f;
        float armor = 0.0f;
        float range = 6.0f;
    };
    std::vector<Row> rows{{10.0f, 100.0f, 10.0f, 0.0f, 6.0f}, {20.0f}, {30.0f}};
    // Chapters of battles of (count, enemy health, enemy damage, xp) entries.
    struct Entry {
        int count;
        float health = 10.0f;
        float damage = 10.0f;
        float xp = 1.0f;
    };
    std::vector<std::vector<std::vector<Entry>>> chapters{{{{1}}}};
    std::vector<Velmora::PerksSystem::PerksCollectionProvider::PerkCollectionInfo> perks;
    std::shared_ptr<Velmora::SkillSystem::SkillDataCollection> skillTree;
    int startingAmmo = 10;
    bool spawnBattle = true;
    // Off to start from what an earlier run of the same test saved.
    bool clearSave = true;
    float enemySpeed = 0.0f;
};

// A headless battle strip built in code: the process services (stats, wallet, progression,
// skill tree), the hero at x = -3 with its attack manager, the wave manager with its spawn point
// at x = 3, the battle manager, the pause service and the perk choice with three cards. No board:
// the battle runs alone. Fixed seed, frames stepped by the test.
class BattleWorld {
public:
    explicit BattleWorld(BattleSetup setup = {}, std::uint32_t seed = 7);

    // Builds the battle objects (a new battle of the same process).
    void StartBattle();
    void Step(int frames = 1) { player.StepFrames(frames); }
    void StepSeconds(double seconds) { player.StepSeconds(seconds); }

    HeadlessPlayer player;
    BattleSetup setup;
    std::shared_ptr<PravikLevelDatabase> levels;
    std::shared_ptr<Velmora::Progression::GameProgression> progression;

    Velmora::Stats::StatsService* stats = nullptr;
    Velmora::LocalWallet::WalletService* wallet = nullptr;
    Velmora::Progression::ProgressionService* progressionService = nullptr;
    Velmora::SkillTreeSystem::SkillTreeService* skillTree = nullptr;

    Warrior* hero = nullptr;
    WaveManager* waves = nullptr;
    PravikGameManager* manager = nullptr;
    Velmora::TimeService* time = nullptr;
    Velmora::PerksSystem::PerkManager* perks = nullptr;
    Velmora::PerksSystem::UIPerksPanel* panel = nullptr;
    std::vector<Velmora::PerksSystem::UIPerkCard*> cards;
    Enemy* enemyTemplate = nullptr;
    Attack* attackTemplate = nullptr;
    RicochetAttack* ricochetTemplate = nullptr;
    Engine::Object* battleRoot = nullptr;

    // An enemy placed by the test (not part of a wave).
    Enemy& PlaceEnemy(Engine::Vector3 position, float health, float damage = 10.0f, float xp = 1.0f);
    std::vector<Enemy*> LiveEnemies() const;
};

}  // namespace Stonewake::Testing
