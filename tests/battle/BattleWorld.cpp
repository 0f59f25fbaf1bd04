/*
 * Builds a complete battle in code from a BattleSetup, with no content files. The constructor
 * boots the player, turns the setup into hero levels, templates and chapters, and starts the
 * services that outlast a single battle. StartBattle then builds the hero, waves, perks and
 * managers under one root and can be called again for a further battle in the same process. The
 * services, levels and templates are shared by those battles, while the pointers to battle objects
 * are replaced by each call.
 */
#include "tests/battle/BattleWorld.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "shell/save/SaveController.h"

namespace Stonewake::Testing {

using namespace Velmora;

// The argument is moved into the member, so the body reads only the member. The seed is set after
// the boot and before anything is built, which keeps random draws repeatable between runs.
BattleWorld::BattleWorld(BattleSetup setup_, std::uint32_t seed) : setup(std::move(setup_)) {
    player.Boot();
    Engine::Random::InitState(seed);
    BlockGame::SaveController::Init(0.0f, setup.clearSave);

    std::vector<LevelItem> rows;
    for (std::size_t i = 0; i < setup.rows.size(); ++i) {
        const BattleSetup::Row& r = setup.rows[i];
        // Levels count from 1. With the default rows, level 1 has a threshold of 10 and an upgrade
        // of 100 health, while levels 2 and 3 keep a null upgrade because their health stays at
        // -1.
        LevelItem item{static_cast<int>(i) + 1, r.xp, nullptr};
        if (r.health >= 0.0f) {
            auto upgrade = std::make_shared<LevelUpgradeData>();
            upgrade->Health = r.health;
            upgrade->Damage = r.damage;
            upgrade->Armor = r.armor;
            upgrade->Range = r.range;
            item.LevelUpgradeData = upgrade;
        }
        rows.push_back(std::move(item));
    }
    levels = std::make_shared<PravikLevelDatabase>(std::move(rows));

    // Templates, kept inactive as authored templates are.
    Engine::Object& enemyObject = Engine::Object::Create("Enemy Template");
    enemyObject.SetActive(false);
    enemyObject.AddComponent<Engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    enemyTemplate = &enemyObject.AddComponent<Enemy>();
    enemyTemplate->moveSpeed = setup.enemySpeed;
    // A killed enemy stays in the scene for half a second, which lets a test step a few frames and
    // still ask it whether it is dead.
    enemyTemplate->delayToDestroySeconds = 0.5f;
    Engine::Object& attackObject = Engine::Object::Create("Attack Template");
    attackObject.SetActive(false);
    auto& attackCollider = attackObject.AddComponent<Engine::CircleCollider2D>();
    attackCollider.SetRadius(0.1f);
    attackCollider.SetIsTrigger(true);
    attackTemplate = &attackObject.AddComponent<Attack>();
    attackTemplate->speed = 10.0f;
    Engine::Object& ricochetObject = Engine::Object::Create("Ricochet Template");
    ricochetObject.SetActive(false);
    auto& ricochetCollider = ricochetObject.AddComponent<Engine::CircleCollider2D>();
    ricochetCollider.SetRadius(0.1f);
    ricochetCollider.SetIsTrigger(true);
    ricochetTemplate = &ricochetObject.AddComponent<RicochetAttack>();
    ricochetTemplate->speed = 10.0f;
    // The rows were built before the attack template existed, so it is filled in here. The
    // database hands out pointers to const, hence the cast; the copied pointers still share the
    // same upgrade objects, so the change reaches the database. Rows without an upgrade come
    // through as null and are skipped.
    for (const std::shared_ptr<LevelUpgradeData>& upgrade : [this] {
             std::vector<std::shared_ptr<LevelUpgradeData>> all;
             for (const LevelItem& row : levels->Levels()) all.push_back(std::const_pointer_cast<LevelUpgradeData>(row.LevelUpgradeData));
             return all;
         }()) {
        if (upgrade) upgrade->attackTemplate = attackTemplate;
    }

    progression = std::make_shared<Progression::GameProgression>();
    for (const auto& chapter : setup.chapters) {
        Progression::GameProgression::Chapters c;
        for (const auto& battle : chapter) {
            Progression::GameProgression::Battle b;
            for (const BattleSetup::Entry& e : battle) {
                Progression::GameProgression::Wave wave;
                // All entries share one template; what tells their enemies apart is the stats and
                // xp held in the wave.
                wave.EnemyTemplate = enemyTemplate;
                wave.Xp = e.xp;
                wave.Count = e.count;
                wave.enemyStats = {e.health, e.damage, 0.0f};
                b.Waves.push_back(std::move(wave));
            }
            c.Battles.push_back(std::move(b));
        }
        progression->AllChapters.push_back(std::move(c));
    }

    // The process services, as the boot scene holds them.
    Engine::Object& services = Engine::Object::Create("Services");
    // Held inactive until the database, progression and skill collection are assigned, so nothing
    // that runs on activation finds them unset.
    services.SetActive(false);
    stats = &services.AddComponent<Stats::StatsService>();
    stats->levelDatabase = levels;
    wallet = &services.AddComponent<LocalWallet::WalletService>();
    progressionService = &services.AddComponent<Progression::ProgressionService>();
    progressionService->Progression = progression;
    skillTree = &services.AddComponent<SkillTreeSystem::SkillTreeService>();
    // Stays null unless the test supplies a collection, and Init below is called either way.
    skillTree->collection = setup.skillTree;
    services.SetActive(true);
    // Keeps the services alive when a scene is loaded, as wallet and progress have to outlast a
    // battle.
    services.KeepAcrossSceneLoads();
    stats->Init();
    skillTree->Init();

    if (setup.spawnBattle) StartBattle();
}

void BattleWorld::StartBattle() {
    if (battleRoot != nullptr) {
        // The old battle's pause service and manager must be gone before the new ones register.
        Engine::Object::Destroy(battleRoot);
        player.StepFrames(1);
    }
    // The cards belong to the old battle's objects, so these raw pointers must go before new ones
    // are added; otherwise cards[0] would still name a card of the previous battle.
    cards.clear();
    Engine::Object& root = Engine::Object::Create("Battle");
    // The whole tree is wired while inactive and switched on by the last line of this method.
    // Activating it earlier would let components run before their references to each other are
    // set.
    root.SetActive(false);
    battleRoot = &root;

    Engine::Object& spawn = Engine::Object::Create("Spawn Point", &root.GetTransform());
    spawn.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});

    Engine::Object& heroObject = Engine::Object::Create("Hero", &root.GetTransform());
    heroObject.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
    auto& heroCollider = heroObject.AddComponent<Engine::BoxCollider2D>();
    heroCollider.SetSize({0.6f, 0.6f});
    heroCollider.SetIsTrigger(true);
    auto& attacks = heroObject.AddComponent<AttackManager>();
    attacks.ricochetAttackTemplate = ricochetTemplate;
    hero = &heroObject.AddComponent<Warrior>();
    hero->attackManager = attacks;
    hero->levelDatabase = levels;
    hero->boxCollider2D = heroCollider;
    hero->startingAmmo = setup.startingAmmo;
    // Both delays are kept short so that a test can watch a full volley within a few simulated
    // seconds.
    hero->attackDelaySec = 0.05f;
    hero->attackRateDelaySec = 0.05f;

    Engine::Object& wavesObject = Engine::Object::Create("Waves", &root.GetTransform());
    waves = &wavesObject.AddComponent<WaveManager>();
    waves->spawnPoint = spawn;
    // Set here and not with the hero's other fields, because the wave manager does not exist until
    // now.
    hero->waveManager = *waves;

    Engine::Object& perkObject = Engine::Object::Create("Perks", &root.GetTransform());
    auto& provider = perkObject.AddComponent<PerksSystem::PerksCollectionProvider>();
    provider.collectionInfo = setup.perks;
    Engine::Object& panelObject = Engine::Object::Create("Perk Panel", &perkObject.GetTransform());
    // The panel starts hidden; the perk choice has to open it.
    panelObject.AddComponent<Engine::Canvas>().SetEnabled(false);
    panel = &panelObject.AddComponent<PerksSystem::UIPerksPanel>();
    for (int i = 0; i < 3; ++i) {
        Engine::Object& cardObject = Engine::Object::Create("Card", &panelObject.GetTransform());
        auto& card = cardObject.AddComponent<PerksSystem::UIPerkCard>();
        // Each card is recorded twice in the same order, so cards[i] in a test is the card the
        // panel holds at position i.
        cards.push_back(&card);
        panel->perksCards.emplace_back(card);
    }
    perks = &perkObject.AddComponent<PerksSystem::PerkManager>();
    perks->perksCollectionProvider = provider;
    perks->perksPanel = *panel;

    Engine::Object& managerObject = Engine::Object::Create("Manager", &root.GetTransform());
    time = &managerObject.AddComponent<TimeService>();
    time->warrior = *hero;
    manager = &managerObject.AddComponent<PravikGameManager>();
    manager->warrior = *hero;
    manager->perkManager = *perks;
    manager->waveManager = *waves;
    manager->pravikLevelDatabase = levels;

    root.SetActive(true);
}

// The template is inactive and so is its copy, which is why the copy is switched on before Init
// gives it its stats and xp. Armour is fixed at zero.
Enemy& BattleWorld::PlaceEnemy(Engine::Vector3 position, float health, float damage, float xp) {
    Engine::Object& copy = Engine::Object::Instantiate(enemyTemplate->GetObject(), position);
    copy.SetActive(true);
    Enemy& enemy = *copy.GetComponent<Enemy>();
    enemy.Init({health, damage, 0.0f}, xp);
    return enemy;
}

// Skips references whose enemy has been removed. The test is on the reference and not on health,
// so an enemy that has died but is still waiting out its removal delay is included. Enemies made
// by PlaceEnemy are not looked up here, as the list comes from the wave manager.
std::vector<Enemy*> BattleWorld::LiveEnemies() const {
    std::vector<Enemy*> live;
    for (const auto& enemy : waves->Enemies()) {
        if (enemy) live.push_back(enemy.Get());
    }
    return live;
}

}  // namespace Stonewake::Testing
