/*
 * Reads the battle's five content files into one BattleContent and checks each value as it is
 * read. Small readers for stats, amounts and looks hold the range rules, and one reader per file
 * builds its part from them. The readers run in a fixed order because later ones look at earlier
 * results: waves are checked against the enemy kinds, and perk collections against the hero's
 * levels. A failed check throws through Load, so a caller never receives half-filled content.
 */
#include "battle/content/BattleContent.h"

#include <cmath>

#include "battle/skills/AmmoSkillData.h"
#include "battle/skills/HealSkillData.h"
#include "battle/skills/IncreaseArmorSkill.h"
#include "battle/skills/IncreaseLifestealSkill.h"
#include "battle/skills/RicochetSkill.h"
#include "battle/skills/XpSkillData.h"
#include "battle/skills/IncreaseDamageUpgrade.h"
#include "battle/skills/IncreaseHealthUpgrade.h"
#include "battle/skills/IncreaseXPGainUpgrade.h"

namespace Velmora::Battle {

namespace {

using Engine::ContentNode;
using namespace Duskharrow::Skills;

// The finite check is needed for NaN, which would pass both range comparisons. With a maximum of
// 100, a value of 100 passes and 100.5 fails. The default maximum lets every finite value through,
// so the cast to int in the message is reached only with a maximum the caller gave.
float ReadStat(const ContentNode& node, std::string_view field, float maximum = std::numeric_limits<float>::max()) {
    const float value = node.Required<float>(field);
    if (!std::isfinite(value) || value < 0.0f) node.Fail(field, "must be a finite number of at least 0");
    if (value > maximum) node.Fail(field, "must be at most " + std::to_string(static_cast<int>(maximum)));
    return value;
}

// Unlike ReadStat this refuses 0, as a scale or projectile speed of 0 would leave nothing to see
// or no movement. The fallback passes through the same check.
float ReadPositive(const ContentNode& node, std::string_view field, float fallback) {
    const float value = node.Optional<float>(field, fallback);
    if (!std::isfinite(value) || value <= 0.0f) node.Fail(field, "must be a finite number above 0");
    return value;
}

// Shared by perks and upgrades. Only the name is required; missing texts become empty and missing
// colours white.
void ReadLook(const ContentNode& node, SkillAsset& asset) {
    asset.displayName = node.Required<std::string>("name");
    asset.description = node.Optional<std::string>("description", "");
    asset.displayValue = node.Optional<std::string>("displayValue", "");
    asset.bannerColor = node.Optional<Engine::Color>("banner", Engine::Color::White());
    asset.borderColor = node.Optional<Engine::Color>("border", Engine::Color::White());
    asset.iconBackgroundColor = node.Optional<Engine::Color>("iconBackground", Engine::Color::White());
    asset.UpgradeTextColor = node.Optional<Engine::Color>("upgradeTextColor", Engine::Color::White());
}

// For whole-number amounts. The field must be present, but 0 is accepted.
int ReadAmount(const ContentNode& node) {
    const int amount = node.Required<int>("amount");
    if (amount < 0) node.Fail("amount", "must be at least 0");
    return amount;
}

// An entry that sets no limit gets 1.
int ReadLimit(const ContentNode& node) {
    const int limit = node.Optional<int>("limit", 1);
    if (limit < 1) node.Fail("limit", "must be at least 1");
    return limit;
}

// Builds the concrete perk for the kind and fills in its own values first; finish then adds the
// shared look and returns it as the common interface.
std::shared_ptr<SkillSystem::ISkillData> ReadPerk(const ContentNode& node) {
    const auto kind = node.Required<std::string>("kind");
    // Generic because each branch passes a different perk type. It holds the node by reference,
    // which is enough since it is used only within this call.
    auto finish = [&node](auto asset) {
        ReadLook(node, *asset);
        return std::shared_ptr<SkillSystem::ISkillData>(asset);
    };
    if (kind == "Ammo") {
        auto perk = std::make_shared<AmmoSkillData>();
        perk->AmmoAmount = ReadAmount(node);
        return finish(perk);
    }
    if (kind == "Xp") {
        auto perk = std::make_shared<XpSkillData>();
        perk->XpAmount = ReadAmount(node);
        return finish(perk);
    }
    if (kind == "Heal") {
        auto perk = std::make_shared<HealSkillData>();
        // The heal amount is a float from 0 to 100, whereas the other perk amounts are whole
        // numbers without an upper limit here.
        perk->HealAmount = ReadStat(node, "amount", 100.0f);
        return finish(perk);
    }
    if (kind == "Armor") {
        auto perk = std::make_shared<IncreaseArmorSkill>();
        perk->ArmorIncrease = ReadAmount(node);
        perk->maximumActivationLimit = ReadLimit(node);
        return finish(perk);
    }
    if (kind == "Lifesteal") {
        auto perk = std::make_shared<IncreaseLifestealSkill>();
        perk->LifestealIncrease = ReadAmount(node);
        perk->maximumActivationLimit = ReadLimit(node);
        return finish(perk);
    }
    if (kind == "Ricochet") {
        auto perk = std::make_shared<RicochetSkill>();
        perk->RicochetDamage = ReadAmount(node);
        perk->IsPercentage = node.Optional<bool>("percentage", false);
        perk->maximumActivationLimit = ReadLimit(node);
        return finish(perk);
    }
    // Fail throws, so no return has to follow it.
    node.Fail("kind", "expected Ammo, Xp, Heal, Armor, Lifesteal or Ricochet");
}

// Works like ReadPerk, but the branches assign to one base pointer so that the look and the cost
// are read in a single place. No activation limit is read for an upgrade.
std::shared_ptr<SkillSystem::ISkillData> ReadUpgrade(const ContentNode& node) {
    const auto kind = node.Required<std::string>("kind");
    std::shared_ptr<UpgradeAsset> upgrade;
    if (kind == "Damage") {
        auto damage = std::make_shared<IncreaseDamageUpgrade>();
        damage->DamageIncrease = ReadAmount(node);
        damage->IsPercentage = node.Optional<bool>("percentage", false);
        upgrade = damage;
    } else if (kind == "Health") {
        auto health = std::make_shared<IncreaseHealthUpgrade>();
        health->HealthIncrease = ReadAmount(node);
        health->IsPercentage = node.Optional<bool>("percentage", false);
        upgrade = health;
    } else if (kind == "XpGain") {
        auto xp = std::make_shared<IncreaseXPGainUpgrade>();
        xp->XPGainIncrease = ReadAmount(node);
        upgrade = xp;
    } else {
        node.Fail("kind", "expected Damage, Health or XpGain");
    }
    ReadLook(node, *upgrade);
    // Required, but a cost of 0 is accepted.
    upgrade->costValue = ReadStat(node, "cost");
    return upgrade;
}

// Fills the settings and three views of the levels: the database, the upgrades and the looks. Only
// the starting ammo may be left out, in which case the struct's default stays; the delays and the
// block heal must be in the file.
void ReadHero(const ContentNode& file, BattleContent& content) {
    content.hero.startingAmmo = file.Optional<int>("startingAmmo", content.hero.startingAmmo);
    if (content.hero.startingAmmo < 0) file.Fail("startingAmmo", "must be at least 0");
    content.hero.attackDelaySec = ReadStat(file, "attackDelaySec");
    content.hero.attackRateDelaySec = ReadStat(file, "attackRateDelaySec");
    content.hero.blockHealPercentage = ReadStat(file, "blockHealPercentage", 100.0f);
    const std::vector<ContentNode> rows = file.Array("levels");
    if (rows.empty()) file.Fail("levels", "the hero needs at least one level");
    std::vector<LevelItem> levels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ContentNode& row = rows[i];
        LevelItem item;
        // The level comes from the row's position and not from a field: the first row is level 1,
        // so reordering rows renumbers them.
        item.Level = static_cast<int>(i) + 1;
        item.Xp = ReadStat(row, "xp");
        // A zero threshold would level up without end; the last row's is never used.
        if (item.Xp <= 0.0f && i + 1 < rows.size()) row.Fail("xp", "must be above 0");
        // Both stay empty for a row without an upgrade. Only the first row must have one.
        std::shared_ptr<LevelUpgradeData> upgrade;
        std::optional<BattleContent::HeroLook> look;
        if (row.Has("upgrade")) {
            const ContentNode u = row.Child("upgrade");
            upgrade = std::make_shared<LevelUpgradeData>();
            upgrade->Health = ReadStat(u, "health");
            upgrade->Damage = ReadStat(u, "damage");
            // Armour has a ceiling of 100 here, as it does for enemies in ReadProgression.
            upgrade->Armor = ReadStat(u, "armor", 100.0f);
            upgrade->Range = ReadStat(u, "range");
            BattleContent::HeroLook hl;
            const ContentNode l = u.Child("look");
            hl.color = l.Required<Engine::Color>("color");
            hl.scale = ReadPositive(l, "scale", 1.0f);
            const ContentNode p = u.Child("projectile");
            hl.projectileColor = p.Required<Engine::Color>("color");
            hl.projectileSpeed = ReadPositive(p, "speed", 8.0f);
            look = hl;
        } else if (i == 0) {
            row.Fail("upgrade", "the first level holds the hero's base stats");
        }
        item.LevelUpgradeData = upgrade;
        // Empty entries are added too, so both lists stay in step with the rows: index i belongs
        // to level i + 1. Code that reads them must allow for a null upgrade or a missing look.
        content.heroUpgrades.push_back(upgrade);
        content.heroLooks.push_back(look);
        levels.push_back(std::move(item));
    }
    // The rows are moved into the database only once all of them have passed.
    content.levelDatabase = std::make_shared<PravikLevelDatabase>(std::move(levels));
}

void ReadEnemies(const ContentNode& file, BattleContent& content) {
    for (const ContentNode& node : file.Array("enemies")) {
        BattleContent::EnemyKind kind;
        kind.id = node.Required<std::string>("id");
        // Compares with the kinds already added, so the second of two equal ids is the one
        // reported. Unique ids let FindEnemy stop at its first match.
        if (content.FindEnemy(kind.id) != nullptr) node.Fail("id", "is used twice");
        kind.moveSpeed = ReadStat(node, "moveSpeed");
        kind.delayToDestroySeconds = ReadStat(node, "delayToDestroySeconds");
        kind.color = node.Required<Engine::Color>("color");
        kind.size = node.Required<Engine::Vector2>("size");
        // Written as a negated test so that NaN fails too: NaN > 0 is false, whereas a test for <=
        // 0 would let it pass.
        if (!(kind.size.x > 0.0f && kind.size.y > 0.0f)) node.Fail("size", "must be above 0");
        content.enemies.push_back(std::move(kind));
    }
    if (content.enemies.empty()) file.Fail("enemies", "at least one enemy kind is needed");
}

// Reads chapters, battles and waves as nested lists and keeps their file order. Each level refuses
// an empty list, and each item is added to its parent only when complete.
void ReadProgression(const ContentNode& file, BattleContent& content) {
    content.progression = std::make_shared<Progression::GameProgression>();
    const std::vector<ContentNode> chapters = file.Array("chapters");
    if (chapters.empty()) file.Fail("chapters", "at least one chapter is needed");
    for (const ContentNode& chapterNode : chapters) {
        Progression::GameProgression::Chapters chapter;
        const std::vector<ContentNode> battles = chapterNode.Array("battles");
        if (battles.empty()) chapterNode.Fail("battles", "a chapter needs at least one battle");
        for (const ContentNode& battleNode : battles) {
            Progression::GameProgression::Battle battle;
            const std::vector<ContentNode> waves = battleNode.Array("waves");
            if (waves.empty()) battleNode.Fail("waves", "a battle needs at least one wave");
            for (const ContentNode& waveNode : waves) {
                Progression::GameProgression::Wave wave;
                wave.EnemyKind = waveNode.Required<std::string>("enemy");
                // This needs the enemy kinds in place, so ReadEnemies has to run earlier.
                if (content.FindEnemy(wave.EnemyKind) == nullptr) waveNode.Fail("enemy", "names no enemy kind of " + std::string(BattleContent::EnemiesFile));
                wave.Xp = ReadStat(waveNode, "xp");
                wave.Count = waveNode.Required<int>("count");
                if (wave.Count < 1) waveNode.Fail("count", "must be at least 1");
                const ContentNode stats = waveNode.Child("stats");
                wave.enemyStats.Health = ReadStat(stats, "health");
                // ReadStat accepts 0, but Enemy::Init takes the starting health as the cap and
                // divides by it to size the health bar.
                if (wave.enemyStats.Health <= 0.0f) stats.Fail("health", "must be above 0");
                wave.enemyStats.AttackDamage = ReadStat(stats, "attackDamage");
                wave.enemyStats.Armor = ReadStat(stats, "armor", 100.0f);
                battle.Waves.push_back(std::move(wave));
            }
            chapter.Battles.push_back(std::move(battle));
        }
        content.progression->AllChapters.push_back(std::move(chapter));
    }
}

void ReadPerks(const ContentNode& file, BattleContent& content) {
    for (const ContentNode& node : file.Array("collections")) {
        PerksSystem::PerksCollectionProvider::PerkCollectionInfo info;
        info.MinCharacterLevel = node.Required<int>("minCharacterLevel");
        info.MaxCharacterLevel = node.Required<int>("maxCharacterLevel");
        // The lower level is included and the upper one is not, so 2 to 5 covers levels 2, 3 and
        // 4. Equal bounds would cover no level at all.
        if (info.MaxCharacterLevel <= info.MinCharacterLevel) node.Fail("maxCharacterLevel", "must be above minCharacterLevel");
        auto collection = std::make_shared<SkillSystem::SkillDataCollection>();
        for (const ContentNode& perk : node.Array("perks")) collection->SkillEntryDataCollection.push_back(ReadPerk(perk));
        if (collection->SkillEntryDataCollection.empty()) node.Fail("perks", "a collection needs at least one perk");
        info.Collection = collection;
        content.perkCollections.push_back(std::move(info));
    }
    // Every level the hero can reach by levelling up needs a choice, or the battle would wait.
    const int levels = static_cast<int>(content.levelDatabase->Levels().size());
    // Starts at 2 because level 1 is where the hero begins. With five levels and collections for 2
    // to 4 and 4 to 5, levels 2, 3 and 4 are covered; level 5 fails because 5 < 5 is false.
    // Overlapping collections are accepted, and a hero with a single level needs none.
    for (int level = 2; level <= levels; ++level) {
        const bool covered = std::any_of(content.perkCollections.begin(), content.perkCollections.end(), [level](const auto& info) {
            return info.MinCharacterLevel <= level && level < info.MaxCharacterLevel;
        });
        if (!covered) file.Fail("collections", "no perk collection covers hero level " + std::to_string(level));
    }
}

// Entries keep their file order, and an empty list is accepted here, unlike in the other files.
void ReadSkillTree(const ContentNode& file, BattleContent& content) {
    content.skillTree = std::make_shared<SkillSystem::SkillDataCollection>();
    for (const ContentNode& node : file.Array("entries")) content.skillTree->SkillEntryDataCollection.push_back(ReadUpgrade(node));
}

}  // namespace

// Returns null for an unknown id. The pointer leads into the enemies vector, so adding a kind
// afterwards can invalidate it.
const BattleContent::EnemyKind* BattleContent::FindEnemy(const std::string& id) const {
    for (const EnemyKind& kind : enemies) {
        if (kind.id == id) return &kind;
    }
    return nullptr;
}

BattleContent BattleContent::Load(Engine::ContentLoader& loader) {
    BattleContent content;
    // ReadPerks uses the level database built here, and ReadProgression uses the enemies from the
    // next step, so both must come before those calls.
    ReadHero(loader.Load(HeroFile), content);
    ReadEnemies(loader.Load(EnemiesFile), content);
    ReadProgression(loader.Load(ProgressionFile), content);
    ReadPerks(loader.Load(PerksFile), content);
    ReadSkillTree(loader.Load(SkillTreeFile), content);
    return content;
}

}  // namespace Velmora::Battle
