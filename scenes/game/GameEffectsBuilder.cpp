#include "scenes/game/GameEffectsBuilder.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextMesh.h"
#include "engine/tween/AnimationCurve.h"
#include "puzzle/drag/LineBurstParticle.h"
#include "puzzle/score/ComboFloatingTextBehavior.h"
#include "puzzle/score/ScoreFloatingTextBehavior.h"
#include "scenes/game/GameArt.h"
#include "scenes/game/TextShadow.h"
#include "shell/audio/AudioController.h"
#include "shell/effects/AuthoredParticleSystem.h"
#include "shell/effects/ParticleTemplates.h"
#include "shell/init/modules/AuthoredCurve.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;

template <class T>
T* ChildComponent(const Engine::Object& parent, std::string_view name) {
    for (const Engine::Transform* child : parent.GetTransform().Children()) {
        if (child->GetObject().Name() == name) return child->GetObject().GetComponent<T>();
    }
    return nullptr;
}

void FitLineBurst(Engine::Object& effect) {
    LineBurstParticle& burst = effect.AddComponent<LineBurstParticle>();
    burst.leftParticle = ChildComponent<Engine::ParticleSystem>(effect, "Left");
    burst.rightParticle = ChildComponent<Engine::ParticleSystem>(effect, "Right");
    burst.lineRenderer = ChildComponent<Engine::SpriteRenderer>(effect, "Line");
    burst.outlineRenderer = ChildComponent<Engine::SpriteRenderer>(effect, "Outline");
    const GameArt& art = GameArt::Get();
    if (burst.lineRenderer) burst.lineRenderer->SetSprite(art.glowBar);
    if (burst.outlineRenderer) burst.outlineRenderer->SetSprite(art.lineOutline);
    for (Engine::ParticleSystem* side : {burst.leftParticle.Get(), burst.rightParticle.Get()}) {
        if (side != nullptr) side->sprite = art.sparkle;
    }
}

// A world text template carrying the motion T, with its timings from content.
template <class T>
Engine::Object& TextTemplate(const Engine::ContentNode& node, const char* name, Engine::Transform& templates) {
    Engine::Object& object = Engine::Object::Create(name, &templates);
    Engine::TextMesh& text = object.AddComponent<Engine::TextMesh>();
    text.SetFontSize(node.Required<int>("fontSize"));
    text.characterSize = node.Required<float>("characterSize");
    if (node.Optional("bold", false)) text.SetFontStyle(Engine::FontStyle::Bold);
    text.sortingOrder = node.Required<int>("sortingOrder");
    if (node.Has("shadow")) {
        const Engine::ContentNode shadowNode = node.Child("shadow");
        Engine::Object& shadowObject = Engine::Object::Create("Shadow", &object.GetTransform());
        shadowObject.GetTransform().SetLocalPosition(shadowNode.Required<Engine::Vector3>("offset"));
        Engine::TextMesh& shadowText = shadowObject.AddComponent<Engine::TextMesh>();
        shadowText.SetFontSize(text.FontSize());
        shadowText.characterSize = text.characterSize;
        if (node.Optional("bold", false)) shadowText.SetFontStyle(Engine::FontStyle::Bold);
        shadowText.SetColor(shadowNode.Required<Engine::Color>("color"));
        shadowText.sortingOrder = text.sortingOrder - 1;
        TextShadow& follower = shadowObject.AddComponent<TextShadow>();
        follower.source = text;
        follower.shadow = shadowText;
    }
    T& motion = object.AddComponent<T>();
    motion.textRef = text;
    motion.offset = node.Required<Engine::Vector3>("offset");
    motion.time = node.Required<float>("time");
    const auto easing = Engine::Ease::FromName(node.Required<std::string>("easing"));
    if (!easing) node.Fail("easing", "unknown ease");
    motion.easing = *easing;
    motion.scaleTime = node.Required<float>("scaleTime");
    motion.scaleAnimationCurve = std::make_shared<const Engine::AnimationCurve>(AuthoredCurve(node.Field("scaleCurve")));
    return object;
}

}  // namespace

std::vector<Particle> GameEffectsBuilder::BuildParticles(const Engine::ContentNode& file, Engine::Transform& templates) {
    std::vector<Particle> particles = ParticleTemplates::Build(file, templates);
    for (const Particle& particle : particles) {
        Engine::Object* effect = particle.ParticleTemplate();
        if (effect == nullptr) continue;
        if (particle.ParticleName() == "Line Thrake") FitLineBurst(*effect);
        for (Engine::ParticleSystem* system : effect->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            if (!system->sprite) system->sprite = GameArt::Get().sparkle;
        }
    }
    return particles;
}

void GameEffectsBuilder::DressComboManager(const Engine::ContentNode& file, Engine::Transform& templates, ComboManager& combo,
                                           const ComboSettings& settings) {
    const Engine::ContentNode comboNode = file.Child("comboText");
    Engine::Object& comboText = TextTemplate<ComboFloatingTextBehavior>(comboNode, "Combo Text", templates);
    if (comboNode.Has("splash")) {
        Engine::Object& splash = Engine::Object::Create("Splash", &comboText.GetTransform());
        Engine::ParticleSystem& system = splash.AddComponent<Engine::ParticleSystem>();
        ApplyAuthoredParticleSystem(comboNode.Child("splash"), system);
        if (!system.sprite) system.sprite = GameArt::Get().sparkle;
        comboText.GetComponent<ComboFloatingTextBehavior>()->splashParticleSystem = system;
    }
    Engine::Object& scoreText = TextTemplate<ScoreFloatingTextBehavior>(file.Child("scoreText"), "Score Text", templates);
    combo.floatingTexts.assign(settings.tiers.size(), ComboManager::FloatingTextData{});
    for (ComboManager::FloatingTextData& tier : combo.floatingTexts) tier.floatingTextTemplate = comboText;
    combo.scoreTextTemplate = scoreText;
    if (const AudioClips* clips = AudioController::AudioClips()) combo.defaultComboSound = clips->lineCollected;
    combo.ApplySettings(settings);
}

}  // namespace Stonewake::Scenes
