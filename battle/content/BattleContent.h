#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/hero/LevelUpgradeData.h"
#include "battle/hero/PravikLevelDatabase.h"
#include "battle/perks/PerksCollectionProvider.h"
#include "battle/progression/GameProgression.h"
#include "battle/skills/SkillDataCollection.h"
#include "engine/content/ContentLoader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Velmora::Battle {

// The battle's content, loaded and checked as a whole: hero levels, enemy kinds, chapters with
// their battles and waves, perk collections and the skill tree. It refuses a battle without
// waves, a wave entry with a count below 1, an unknown enemy kind, a hero level that can be
// reached without a perk collection offering a perk, a zero experience threshold, armour above
// 100, and negative or non-finite stats. Anything wrong throws Engine::ContentError naming the
// file and the field. Templates are left to the scene that builds them.
struct BattleContent {
    static constexpr const char* HeroFile = "battle/hero.json";
    static constexpr const char* EnemiesFile = "battle/enemies.json";
    static constexpr const char* ProgressionFile = "battle/progression.json";
    static constexpr const char* PerksFile = "battle/perks.json";
    static constexpr const char* SkillTreeFile = "battle/skilltree.json";

    struct HeroSettings {
        int startingAmmo = 10;
        float attackDelaySec = 0.15f;
        float attackRateDelaySec = 0.2f;
        float blockHealPercentage = 5.0f;
    };
    // How a hero level looks and shoots.
    struct HeroLook {
        Engine::Color color = Engine::Color::White();
        float scale = 1.0f;
        Engine::Color projectileColor = Engine::Color::White();
        float projectileSpeed = 8.0f;
    };
    struct EnemyKind {
        std::string id;
        float moveSpeed = 0.5f;
        float delayToDestroySeconds = 0.5f;
        Engine::Color color = Engine::Color::White();
        Engine::Vector2 size{0.5f, 0.5f};
    };

    HeroSettings hero;
    // One per hero row; the rows of the level table share these, so the scene can add templates.
    std::vector<std::shared_ptr<LevelUpgradeData>> heroUpgrades;
    std::vector<std::optional<HeroLook>> heroLooks;
    std::shared_ptr<PravikLevelDatabase> levelDatabase;
    std::vector<EnemyKind> enemies;
    std::shared_ptr<Progression::GameProgression> progression;
    std::vector<PerksSystem::PerksCollectionProvider::PerkCollectionInfo> perkCollections;
    std::shared_ptr<SkillSystem::SkillDataCollection> skillTree;

    const EnemyKind* FindEnemy(const std::string& id) const;

    static BattleContent Load(Engine::ContentLoader& loader);
};

}  // namespace Velmora::Battle
