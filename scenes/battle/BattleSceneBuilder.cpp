#include "scenes/battle/BattleSceneBuilder.h"

#include <exception>
#include <map>
#include <string>

#include <fmt/format.h>

#include "battle/hud/CharacterVFXController.h"
#include "battle/hud/FloatingText.h"
#include "battle/hud/StatsIconScaler.h"
#include "battle/progression/ProgressionService.h"
#include "battle/skills/SkillAsset.h"
#include "engine/art/StockSprites.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteDrawMode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "puzzle/game/ElementSpriteType.h"
#include "shell/effects/AuthoredParticleSystem.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora;
using namespace Velmora::Battle;
using Engine::ContentNode;
using Engine::Vector2;
using Engine::Vector3;

Engine::SpriteRenderer& AddSprite(Engine::Object& object, const std::shared_ptr<Engine::Sprite>& sprite, Engine::Color color, Vector2 size,
                                  int sortingOrder) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    // Sliced, so the size stretches the picture.
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSprite(sprite);
    renderer.SetColor(color);
    renderer.SetSize(size);
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

// Bobbing while it runs, a lunge for an attack, a red flash for a hit, a fall for death.
void AddFighterAnimations(Engine::Animator& animator, Engine::Color color, float lunge) {
    animator.AddState({"Run", {}, 12.0f, [](float t) {
                           Engine::AnimationPose pose;
                           pose.offset.y = 0.04f * std::sin(t * 9.0f);
                           return pose;
                       }, 1.0f, true, ""});
    animator.AddState({"Idle", {}, 12.0f, [](float) { return Engine::AnimationPose{}; }, 1.0f, true, ""});
    animator.AddState({"Attack", {}, 12.0f, [lunge](float t) {
                           Engine::AnimationPose pose;
                           pose.offset.x = lunge * std::sin(std::min(t / 0.2f, 1.0f) * 3.14159265f);
                           return pose;
                       }, 0.2f, false, "Run"});
    animator.AddState({"Damage", {}, 12.0f, [color](float t) {
                           Engine::AnimationPose pose;
                           pose.tint = t < 0.15f ? Engine::Color{1.0f, 0.35f, 0.35f} : color;
                           return pose;
                       }, 0.2f, false, "Run"});
    animator.AddState({"Death", {}, 12.0f, [color](float t) {
                           Engine::AnimationPose pose;
                           const float k = std::min(t / 0.4f, 1.0f);
                           pose.scale = {1.0f, 1.0f - 0.7f * k, 1.0f};
                           pose.offset.y = -0.2f * k;
                           pose.tint = color.WithAlpha(1.0f - 0.6f * k);
                           return pose;
                       }, 0.4f, false, ""});
    for (const char* state : {"Run", "Idle", "Attack", "Damage", "Death"}) animator.AddTransition(state, state);
}

Engine::Object& FloatingTextTemplate(const ContentNode& node, Engine::Color color, Engine::Transform& templates) {
    Engine::Object& object = Engine::Object::Create("Floating Number", &templates);
    auto& mesh = object.AddComponent<Engine::TextMesh>();
    mesh.SetFontSize(node.Required<int>("fontSize"));
    mesh.characterSize = node.Required<float>("characterSize");
    mesh.SetFontStyle(Engine::FontStyle::Bold);
    mesh.SetColor(color);
    mesh.sortingOrder = node.Required<int>("sortingOrder");
    auto& text = object.AddComponent<FloatingText>();
    text.textMesh = mesh;
    text.fadeDuration = node.Required<float>("fadeDuration");
    return object;
}

Attack& AttackTemplate(const ContentNode& node, const BattleContent::HeroLook& look, Engine::Transform& templates) {
    Engine::Object& object = Engine::Object::Create("Attack", &templates);
    const float size = node.Required<float>("size");
    AddSprite(object, Engine::StockSprites::SoftDot(), look.projectileColor, {size, size}, node.Required<int>("sortingOrder"));
    auto& collider = object.AddComponent<Engine::CircleCollider2D>();
    collider.SetRadius(node.Required<float>("colliderRadius"));
    collider.SetIsTrigger(true);
    auto& trail = object.AddComponent<Engine::TrailRenderer>();
    trail.time = node.Required<float>("trailTime");
    trail.startWidth = node.Required<float>("trailWidth");
    trail.colorGradient = Engine::Gradient::Between(look.projectileColor, look.projectileColor.WithAlpha(0.0f));
    trail.sortingOrder = node.Required<int>("sortingOrder") - 1;
    auto& attack = object.AddComponent<Attack>();
    attack.speed = look.projectileSpeed;
    return attack;
}

Engine::Object& HeroLookTemplate(const ContentNode& hero, const BattleContent::HeroLook& look, Engine::Transform& templates) {
    Engine::Object& object = Engine::Object::Create("Hero Look", &templates);
    const Vector2 size = hero.Required<Vector2>("size") * look.scale;
    AddSprite(object, Engine::StockSprites::White(), look.color, size, hero.Required<int>("sortingOrder"));
    auto& animator = object.AddComponent<Engine::Animator>();
    AddFighterAnimations(animator, look.color, 0.12f);
    auto& vfx = object.AddComponent<CharacterVFXController>();
    vfx.animator = animator;
    Engine::Object& heal = Engine::Object::Create("Heal Effect", &object.GetTransform());
    auto& particles = heal.AddComponent<Engine::ParticleSystem>();
    BlockGame::ApplyAuthoredParticleSystem(hero.Child("healEffect"), particles);
    particles.sprite = Engine::StockSprites::SoftDot();
    heal.SetActive(false);
    vfx.healVfx = heal;
    return object;
}

Enemy& EnemyTemplate(const ContentNode& node, const BattleContent::EnemyKind& kind, Engine::Object& numberTemplate, Engine::Transform& templates) {
    Engine::Object& object = Engine::Object::Create("Enemy " + kind.id, &templates);
    const int order = node.Required<int>("sortingOrder");
    AddSprite(object, Engine::StockSprites::White(), kind.color, kind.size, order);
    object.AddComponent<Engine::BoxCollider2D>().SetSize(kind.size);
    auto& animator = object.AddComponent<Engine::Animator>();
    AddFighterAnimations(animator, kind.color, -0.1f);
    auto& enemy = object.AddComponent<Enemy>();
    enemy.moveSpeed = kind.moveSpeed;
    enemy.delayToDestroySeconds = kind.delayToDestroySeconds;
    enemy.animator = animator;

    const Vector2 barSize = node.Required<Vector2>("healthBarSize");
    Engine::Object& bar = Engine::Object::Create("Health Bar", &object.GetTransform());
    bar.GetTransform().SetLocalPosition(node.Required<Vector3>("healthBarOffset"));
    AddSprite(bar, Engine::StockSprites::White(), node.Required<Engine::Color>("healthBarTrack"), barSize, order + 1);
    Engine::Object& fill = Engine::Object::Create("Fill", &bar.GetTransform());
    AddSprite(fill, Engine::StockSprites::White(), node.Required<Engine::Color>("healthBarColor"), barSize, order + 2);
    auto& healthBar = bar.AddComponent<HealthBar>();
    healthBar.fill = fill;
    healthBar.fullWidth = barSize.x;
    bar.SetActive(false);
    enemy.healthBar = healthBar;

    Engine::Object& anchor = Engine::Object::Create("Damage Numbers", &object.GetTransform());
    anchor.GetTransform().SetLocalPosition(node.Required<Vector3>("damageTextOffset"));
    auto& numbers = anchor.AddComponent<FloatingDamageText>();
    numbers.floatingTextTemplate = numberTemplate;
    enemy.floatingDamageText = numbers;
    return enemy;
}

// UI pieces of the HUD and the perk choice, placed in canvas units from the given anchor.
struct Ui {
    Vector2 anchor;

    Engine::Object& Node(const char* name, Engine::Transform& parent, Vector2 position, Vector2 size) const {
        Engine::Object& object = Engine::Object::Create(name, &parent);
        Engine::RectTransform& rect = Engine::RectTransform::Of(object);
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
    static Engine::Image& Image(Engine::Object& object, Engine::Color color) {
        auto& image = object.AddComponent<Engine::Image>();
        image.SetSprite(Engine::StockSprites::White());
        image.SetColor(color);
        image.SetRaycastTarget(false);
        return image;
    }
    Engine::Text& Label(const char* name, Engine::Transform& parent, Vector2 position, int fontSize, Engine::Color color, Vector2 size = {360, 60}) const {
        auto& text = Node(name, parent, position, size).AddComponent<Engine::Text>();
        text.SetFontSize(fontSize);
        text.SetFontStyle(Engine::FontStyle::Bold);
        text.SetColor(color);
        text.SetAlignment(Engine::TextAnchor::MiddleCenter);
        text.SetHorizontalOverflow(Engine::TextOverflow::Overflow);
        text.SetSupportRichText(true);
        text.SetRaycastTarget(false);
        return text;
    }
    // A bar: a track with a fill stretched from the left; returns the fill's rectangle.
    Engine::RectTransform& Bar(const char* name, Engine::Transform& parent, const ContentNode& node) const {
        Engine::Object& track = Node(name, parent, node.Required<Vector2>("position"), node.Required<Vector2>("size"));
        Image(track, node.Required<Engine::Color>("track"));
        Engine::Object& fill = Engine::Object::Create("Fill", &track.GetTransform());
        Engine::RectTransform& rect = Engine::RectTransform::Of(fill);
        rect.StretchToParent();
        Image(fill, node.Required<Engine::Color>("fill"));
        return rect;
    }
};

void BuildHud(const ContentNode& node, Engine::Transform& canvas, Warrior& hero, BattleScene& scene) {
    const Ui ui{node.Required<Vector2>("anchor")};
    Engine::Object& root = Engine::Object::Create("Battle HUD", &canvas);
    Engine::RectTransform::Of(root).StretchToParent();
    auto& view = root.AddComponent<WarriorView>();
    view.warrior = hero;
    view.waveManager = *scene.waves;
    view.pravikGameManager = *scene.manager;

    const ContentNode health = node.Child("health");
    Engine::RectTransform& healthFill = ui.Bar("Health", root.GetTransform(), health);
    auto& slider = healthFill.GetTransform().Parent()->GetObject().AddComponent<Engine::Slider>();
    slider.SetFillRect(&healthFill);
    slider.SetInteractable(false);
    view.healthSlider = slider;
    view.healthText = ui.Label("Health Text", root.GetTransform(), health.Required<Vector2>("position"), health.Required<int>("fontSize"),
                               Engine::Color::White());

    const ContentNode xp = node.Child("xp");
    Engine::RectTransform& xpFill = ui.Bar("Experience", root.GetTransform(), xp);
    auto& bar = xpFill.GetTransform().Parent()->GetObject().AddComponent<Engine::Scrollbar>();
    bar.SetHandleRect(&xpFill);
    bar.SetInteractable(false);
    auto& xpView = root.AddComponent<XpView>();
    xpView.warrior = hero;
    xpView.scrollbar = bar;
    xpView.xpText = ui.Label("Experience Text", root.GetTransform(), xp.Required<Vector2>("position"), xp.Required<int>("fontSize"), Engine::Color::White());

    auto captioned = [&](const char* name, const ContentNode& n, Engine::Ref<Engine::Text>& field) {
        const Vector2 at = n.Required<Vector2>("position");
        const Engine::Color color = n.Required<Engine::Color>("color");
        const int size = n.Required<int>("fontSize");
        if (n.Has("caption")) {
            ui.Label(name, root.GetTransform(), at + n.Required<Vector2>("captionOffset"), size * 2 / 3, color, {160, 60}).SetText(n.Required<std::string>("caption"));
        }
        field = ui.Label(name, root.GetTransform(), at, size, color, {90, 60});
    };
    captioned("Ammo", node.Child("ammo"), view.ammo);
    captioned("Level", node.Child("level"), view.level);
    xpView.level = view.level;
    captioned("Wave", node.Child("wave"), view.waveNumberText);
    captioned("Enemies", node.Child("enemies"), view.enemyCountText);
    const ContentNode moves = node.Child("moves");
    Engine::Object& coming = ui.Node("Wave Coming", root.GetTransform(), moves.Required<Vector2>("position"), {300, 60});
    view.waveComingNotification = coming;
    const Ui inner{{0.5f, 0.5f}};
    view.waveComingText = inner.Label("Moves Left", coming.GetTransform(), {-60, 0}, moves.Required<int>("fontSize"), moves.Required<Engine::Color>("color"), {80, 60});
    view.movesText = inner.Label("Moves", coming.GetTransform(), {40, 0}, moves.Required<int>("fontSize") * 3 / 4, moves.Required<Engine::Color>("color"), {160, 60});
    scene.view = &view;
    scene.xpView = &xpView;

    auto& pulses = root.AddComponent<StatsIconScaler>();
    pulses.warrior = hero;
    pulses.healthIcon = healthFill.GetTransform().Parent()->GetObject();
    pulses.xpIcon = xpFill.GetTransform().Parent()->GetObject();
    pulses.ammoIcon = view.ammo->GetObject();
}

void BuildPerkPanel(const ContentNode& node, Engine::Transform& canvas, BattleScene& scene, PerksSystem::PerkManager& perks) {
    const Ui ui{{0.5f, 0.5f}};
    Engine::Object& root = Engine::Object::Create("Perk Choice", &canvas);
    Engine::RectTransform::Of(root).StretchToParent();
    auto& own = root.AddComponent<Engine::Canvas>();
    own.SetOverrideSorting(true);
    own.SetSortingOrder(node.Required<int>("sortingOrder"));
    own.SetEnabled(false);
    Engine::Object& dim = Engine::Object::Create("Dim", &root.GetTransform());
    Engine::RectTransform::Of(dim).StretchToParent();
    Ui::Image(dim, node.Required<Engine::Color>("dimColor"));
    ui.Label("Title", root.GetTransform(), node.Required<Vector2>("titlePosition"), node.Required<int>("titleFontSize"), {1.0f, 0.85f, 0.45f}, {1000, 90})
        .SetText(node.Required<std::string>("title"));
    auto& panel = root.AddComponent<PerksSystem::UIPerksPanel>();
    const Vector2 cardSize = node.Required<Vector2>("cardSize");
    const float spacing = node.Required<float>("cardSpacing");
    const Vector2 centre = node.Required<Vector2>("cardPosition");
    for (int i = 0; i < PerksSystem::PerkManager::PerksOffered; ++i) {
        Engine::Object& cardObject = ui.Node("Perk Card", root.GetTransform(), centre + Vector2{spacing * static_cast<float>(i - 1), 0.0f}, cardSize);
        Ui::Image(cardObject, Engine::Color::White());
        Engine::Object& face = Engine::Object::Create("Face", &cardObject.GetTransform());
        Engine::RectTransform& faceRect = Engine::RectTransform::Of(face);
        faceRect.StretchToParent();
        faceRect.SetSizeDelta({-16.0f, -16.0f});
        Ui::Image(face, {0.10f, 0.12f, 0.25f});
        auto& card = cardObject.AddComponent<PerksSystem::UIPerkCard>();
        card.border = *cardObject.GetComponent<Engine::Image>();
        const float top = cardSize.y / 2.0f;
        Engine::Object& icon = ui.Node("Icon", face.GetTransform(), {0.0f, top - 110.0f}, node.Required<Vector2>("iconSize"));
        card.icon = Ui::Image(icon, Engine::Color::White());
        card.name = ui.Label("Name", face.GetTransform(), {0.0f, top - 210.0f}, node.Required<int>("nameFontSize"), Engine::Color::White(), {cardSize.x, 60});
        card.description = ui.Label("Description", face.GetTransform(), {0.0f, top - 270.0f}, node.Required<int>("descriptionFontSize"),
                                    {0.75f, 0.78f, 0.92f}, {cardSize.x - 30.0f, 60});
        card.statsDifference = ui.Label("Value", face.GetTransform(), {0.0f, top - 330.0f}, node.Required<int>("valueFontSize"), {1.0f, 0.9f, 0.55f}, {cardSize.x, 60});
        Engine::Object& buttonObject = ui.Node("Pick", face.GetTransform(), {0.0f, -top + 70.0f}, node.Required<Vector2>("buttonSize"));
        auto& buttonImage = Ui::Image(buttonObject, {0.35f, 0.75f, 0.45f});
        buttonImage.SetRaycastTarget(true);
        auto& button = buttonObject.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&buttonImage);
        ui.Label("Pick Text", buttonObject.GetTransform(), {0, 0}, node.Required<int>("buttonFontSize"), Engine::Color::White(), node.Required<Vector2>("buttonSize"))
            .SetText(node.Required<std::string>("buttonText"));
        card.selectButton = button;
        panel.perksCards.emplace_back(card);
        scene.cards.push_back(&card);
    }
    perks.perksPanel = panel;
    scene.panel = &panel;
}

void BuildTrails(const ContentNode& node, Engine::Transform& templates, Engine::Object& heroObject, BattleScene& scene) {
    Engine::Object& trailTemplate = Engine::Object::Create("Line Trail", &templates);
    auto& trail = trailTemplate.AddComponent<Engine::TrailRenderer>();
    trail.startWidth = node.Required<float>("width");
    trail.time = node.Required<float>("time");
    trail.sortingOrder = node.Required<int>("sortingOrder");
    Engine::Object& object = Engine::Object::Create("Line Clear Trails");
    auto& vfx = object.AddComponent<LineClearVFX>();
    vfx.LineClearVFXTemplate = trailTemplate;
    vfx.PlayerLocation = heroObject;
    Engine::Object& ammo = Engine::Object::Create("Ammo Marker", &object.GetTransform());
    ammo.GetTransform().SetPosition(node.Required<Vector3>("ammoMarker"));
    vfx.AmmoLocation = ammo;
    Engine::Object& combo = Engine::Object::Create("Combo Marker", &object.GetTransform());
    combo.GetTransform().SetPosition(node.Required<Vector3>("comboMarker"));
    vfx.ComboBarLocation = combo;
    vfx.FlyingDuration = node.Required<float>("flyingDuration");
    vfx.BezierOffsetMultiplier = node.Required<float>("bezierOffsetMultiplier");
    vfx.DestroyDelay = node.Required<float>("destroyDelay");
    vfx.SpawnOffsetRadius = node.Required<float>("spawnOffsetRadius");
    vfx.MaxStartDelay = node.Required<float>("maxStartDelay");
    for (const ContentNode& entry : node.Array("colors")) {
        const auto color = BlockGame::ParseElementSpriteType(entry.Required<std::string>("color"));
        if (!color) entry.Fail("color", "expected a block colour name");
        vfx.LineClearVFXDataArray.push_back({*color, Engine::Gradient::Between(entry.Required<Engine::Color>("from"), entry.Required<Engine::Color>("to"))});
    }
    scene.trails = &vfx;
}

}  // namespace

BattleScene BuildBattle(const ContentNode& layout, BattleContent& content, Engine::Transform& templates, const BattleWiring& wiring) {
    BattleScene scene;
    const ContentNode heroNode = layout.Child("hero");
    Engine::Object& numberTemplate = FloatingTextTemplate(layout.Child("floatingText"), layout.Child("enemy").Required<Engine::Color>("damageColor"), templates);
    Engine::Object& healNumberTemplate = FloatingTextTemplate(layout.Child("floatingText"), heroNode.Required<Engine::Color>("healColor"), templates);

    // The hero's looks and projectiles per level.
    for (std::size_t i = 0; i < content.heroUpgrades.size(); ++i) {
        const std::shared_ptr<LevelUpgradeData>& upgrade = content.heroUpgrades[i];
        if (!upgrade || !content.heroLooks[i]) continue;
        upgrade->CharacterTemplate = HeroLookTemplate(heroNode, *content.heroLooks[i], templates);
        upgrade->attackTemplate = AttackTemplate(layout.Child("projectile"), *content.heroLooks[i], templates);
    }
    std::map<std::string, Engine::Ref<Enemy>> enemies;
    for (const BattleContent::EnemyKind& kind : content.enemies) enemies[kind.id] = EnemyTemplate(layout.Child("enemy"), kind, numberTemplate, templates);

    // The strip behind the fighters; its material scrolls while the battle runs.
    const ContentNode strip = layout.Child("strip");
    Engine::Object& backdrop = Engine::Object::Create("Battle Strip");
    backdrop.GetTransform().SetPosition(strip.Required<Vector3>("position"));
    const Vector2 stripSize = strip.Required<Vector2>("size");
    auto& backdropRenderer = AddSprite(backdrop, Engine::StockSprites::White(), strip.Required<Engine::Color>("color"), stripSize, strip.Required<int>("sortingOrder"));
    backdropRenderer.GetMaterial().SetVector(TimeService::ShaderVelocityKey, {strip.Required<float>("scrollSpeed"), 0.0f, 0.0f, 0.0f});
    Engine::Object& ground = Engine::Object::Create("Ground", &backdrop.GetTransform());
    const float groundHeight = strip.Required<float>("groundHeight");
    ground.GetTransform().SetLocalPosition({0.0f, -stripSize.y / 2.0f + groundHeight / 2.0f, 0.0f});
    AddSprite(ground, Engine::StockSprites::White(), strip.Required<Engine::Color>("groundColor"), {stripSize.x, groundHeight}, strip.Required<int>("sortingOrder") + 1);

    Engine::Object& battle = Engine::Object::Create("Battle");
    Engine::Object& spawn = Engine::Object::Create("Spawn Point", &battle.GetTransform());
    spawn.GetTransform().SetPosition(layout.Required<Vector3>("spawnPoint"));

    // The hero.
    Engine::Object& heroObject = Engine::Object::Create("Hero", &battle.GetTransform());
    heroObject.GetTransform().SetPosition(heroNode.Required<Vector3>("position"));
    auto& heroCollider = heroObject.AddComponent<Engine::BoxCollider2D>();
    heroCollider.SetSize(heroNode.Required<Vector2>("colliderSize"));
    heroCollider.SetIsTrigger(true);
    Engine::Object& muzzle = Engine::Object::Create("Attack Spawn Point", &heroObject.GetTransform());
    muzzle.GetTransform().SetLocalPosition(heroNode.Required<Vector3>("attackSpawnOffset"));
    auto& attacks = heroObject.AddComponent<AttackManager>();
    attacks.attackSpawnPoint = muzzle;
    const ContentNode ricochet = layout.Child("ricochet");
    attacks.ricochetRange = ricochet.Required<float>("range");
    {
        Engine::Object& object = Engine::Object::Create("Ricochet", &templates);
        const float size = ricochet.Required<float>("size");
        AddSprite(object, Engine::StockSprites::SoftDot(), ricochet.Required<Engine::Color>("color"), {size, size}, layout.Child("projectile").Required<int>("sortingOrder"));
        auto& collider = object.AddComponent<Engine::CircleCollider2D>();
        collider.SetRadius(ricochet.Required<float>("colliderRadius"));
        collider.SetIsTrigger(true);
        auto& bounce = object.AddComponent<RicochetAttack>();
        bounce.speed = ricochet.Required<float>("speed");
        attacks.ricochetAttackTemplate = bounce;
    }
    Engine::Object& healAnchor = Engine::Object::Create("Heal Numbers", &heroObject.GetTransform());
    healAnchor.GetTransform().SetLocalPosition(heroNode.Required<Vector3>("healTextOffset"));
    auto& healNumbers = healAnchor.AddComponent<FloatingDamageText>();
    healNumbers.floatingTextTemplate = healNumberTemplate;
    auto& hero = heroObject.AddComponent<Warrior>();
    hero.attackManager = attacks;
    hero.levelDatabase = content.levelDatabase;
    hero.boxCollider2D = heroCollider;
    hero.startingAmmo = content.hero.startingAmmo;
    hero.attackDelaySec = content.hero.attackDelaySec;
    hero.attackRateDelaySec = content.hero.attackRateDelaySec;
    hero.blockHealPercentage = content.hero.blockHealPercentage;
    hero.floatingHealText = healNumbers;
    scene.hero = &hero;

    // The waves of the saved battle, with this scene's enemy templates.
    Engine::Object& wavesObject = Engine::Object::Create("Waves", &battle.GetTransform());
    auto& waves = wavesObject.AddComponent<WaveManager>();
    waves.spawnPoint = spawn;
    const ContentNode waveNode = layout.Child("waves");
    waves.minOffsetX = waveNode.Required<float>("minOffsetX");
    waves.maxOffsetX = waveNode.Required<float>("maxOffsetX");
    waves.offsetY = waveNode.Required<float>("offsetY");
    waves.winsLevel = wiring.winsLevel;
    if (Progression::ProgressionService* progression = Progression::ProgressionService::Instance()) {
        try {
            std::vector<Progression::GameProgression::Wave> entries = progression->GetWavesForCurrentProgression();
            for (auto& entry : entries) entry.EnemyTemplate = enemies[entry.EnemyKind];
            waves.SetWaves(std::move(entries));
        } catch (const std::exception& error) {
            Engine::Log::Error("[Battle] The saved battle cannot start: {}", error.what());
        }
    }
    hero.waveManager = waves;
    scene.waves = &waves;

    // The perk choice.
    Engine::Object& perkObject = Engine::Object::Create("Perks", &battle.GetTransform());
    auto& provider = perkObject.AddComponent<PerksSystem::PerksCollectionProvider>();
    provider.collectionInfo = content.perkCollections;
    // Content names no pictures; every perk shows the same soft glow on its card.
    for (const auto& info : content.perkCollections) {
        for (const auto& perk : info.Collection->SkillEntryDataCollection) {
            if (auto* asset = dynamic_cast<Duskharrow::Skills::SkillAsset*>(perk.get()); asset != nullptr && !asset->icon) asset->icon = Engine::StockSprites::SoftDot();
        }
    }
    auto& perks = perkObject.AddComponent<PerksSystem::PerkManager>();
    perks.perksCollectionProvider = provider;
    scene.perks = &perks;

    // The manager and the pause.
    Engine::Object& managerObject = Engine::Object::Create("Battle Manager", &battle.GetTransform());
    auto& time = managerObject.AddComponent<TimeService>();
    time.levelDockBehavior = wiring.dock;
    time.warrior = hero;
    time.background = backdropRenderer;
    scene.time = &time;
    auto& manager = managerObject.AddComponent<PravikGameManager>();
    manager.warrior = hero;
    manager.pravikLevelDatabase = content.levelDatabase;
    manager.perkManager = perks;
    manager.levelDockBehavior = wiring.dock;
    manager.waveManager = waves;
    manager.movesPerRound = layout.Required<int>("movesPerRound");
    if (manager.movesPerRound < 1) layout.Fail("movesPerRound", "must be at least 1");
    scene.manager = &manager;

    BuildTrails(layout.Child("trails"), templates, heroObject, scene);
    if (wiring.canvas != nullptr) {
        BuildHud(layout.Child("hud"), *wiring.canvas, hero, scene);
        BuildPerkPanel(layout.Child("perkPanel"), *wiring.canvas, scene, perks);
    }
    return scene;
}

}  // namespace Stonewake::Scenes
