#include "shell/effects/AuthoredParticleSystem.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "shell/effects/AuthoredGradient.h"

namespace Velmora::BlockGame {

namespace {

template <class E, std::size_t N>
E NamedValue(const Engine::ContentNode& node, std::string_view field, const std::array<std::pair<std::string_view, E>, N>& names,
             E fallback) {
    if (!node.Has(field)) return fallback;
    const std::string value = node.Required<std::string>(field);
    std::string expected;
    for (const auto& [name, entry] : names) {
        if (name == value) return entry;
        expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    node.Fail(field, "expected one of " + expected);
}

Engine::MinMaxFloat Range(const Engine::ContentNode& node, std::string_view field, Engine::MinMaxFloat fallback) {
    if (!node.Has(field)) return fallback;
    const Engine::ContentNode value = node.Field(field);
    if (!value.IsArray()) return {value.As<float>()};
    const std::vector<float> bounds = value.As<std::vector<float>>();
    if (bounds.size() != 2) node.Fail(field, "expected a number or [min, max]");
    return {bounds[0], bounds[1]};
}

Engine::MinMaxColor ColorRange(const Engine::ContentNode& node, std::string_view field, Engine::MinMaxColor fallback) {
    if (!node.Has(field)) return fallback;
    const Engine::ContentNode value = node.Field(field);
    if (!value.IsArray()) return {value.As<Engine::Color>()};
    const std::vector<Engine::Color> bounds = value.As<std::vector<Engine::Color>>();
    if (bounds.size() != 2) node.Fail(field, "expected a colour or [from, to]");
    return {bounds[0], bounds[1]};
}

void ApplyMain(const Engine::ContentNode& node, Engine::ParticleMain& main) {
    main.duration = node.Optional("duration", main.duration);
    main.loop = node.Optional("loop", main.loop);
    main.startDelay = node.Optional("startDelay", main.startDelay);
    main.startLifetime = Range(node, "startLifetime", main.startLifetime);
    main.startSpeed = Range(node, "startSpeed", main.startSpeed);
    main.startSize = Range(node, "startSize", main.startSize);
    main.startRotation = Range(node, "startRotation", main.startRotation);
    main.startColor = ColorRange(node, "startColor", main.startColor);
    main.gravityModifier = node.Optional("gravityModifier", main.gravityModifier);
    main.simulationSpace = NamedValue<Engine::ParticleSimulationSpace, 2>(
        node, "simulationSpace", {{{"Local", Engine::ParticleSimulationSpace::Local}, {"World", Engine::ParticleSimulationSpace::World}}},
        main.simulationSpace);
    main.playOnAwake = node.Optional("playOnAwake", main.playOnAwake);
    main.useUnscaledTime = node.Optional("useUnscaledTime", main.useUnscaledTime);
    main.maxParticles = node.Optional("maxParticles", main.maxParticles);
    if (main.maxParticles < 0) node.Fail("maxParticles", "must not be negative");
    main.stopAction = NamedValue<Engine::ParticleSystemStopAction, 4>(node, "stopAction",
                                                                      {{{"None", Engine::ParticleSystemStopAction::None},
                                                                        {"Disable", Engine::ParticleSystemStopAction::Disable},
                                                                        {"Destroy", Engine::ParticleSystemStopAction::Destroy},
                                                                        {"Callback", Engine::ParticleSystemStopAction::Callback}}},
                                                                      main.stopAction);
    main.randomSeed = node.Optional("randomSeed", main.randomSeed);
}

void ApplyEmission(const Engine::ContentNode& node, Engine::ParticleEmission& emission) {
    emission.enabled = node.Optional("enabled", emission.enabled);
    emission.rateOverTime = node.Optional("rateOverTime", emission.rateOverTime);
    if (!node.Has("bursts")) return;
    emission.bursts.clear();
    for (const Engine::ContentNode& burst : node.Array("bursts")) {
        Engine::ParticleBurst read;
        read.time = burst.Optional("time", read.time);
        read.count = burst.Required<int>("count");
        read.cycles = burst.Optional("cycles", read.cycles);
        read.interval = burst.Optional("interval", read.interval);
        if (read.count < 0 || read.cycles < 1) burst.Fail("a burst needs a count of at least 0 and at least one cycle");
        emission.bursts.push_back(read);
    }
}

void ApplyShape(const Engine::ContentNode& node, Engine::ParticleShape& shape) {
    shape.enabled = node.Optional("enabled", shape.enabled);
    shape.type = NamedValue<Engine::ParticleShapeType, 3>(
        node, "type",
        {{{"Circle", Engine::ParticleShapeType::Circle}, {"Box", Engine::ParticleShapeType::Box}, {"Sphere", Engine::ParticleShapeType::Sphere}}},
        shape.type);
    shape.radius = node.Optional("radius", shape.radius);
    shape.radiusThickness = node.Optional("radiusThickness", shape.radiusThickness);
    shape.arc = node.Optional("arc", shape.arc);
    shape.position = node.Optional("position", shape.position);
    shape.rotation = node.Optional("rotation", shape.rotation);
    shape.scale = node.Optional("scale", shape.scale);
}

}  // namespace

void ApplyAuthoredParticleSystem(const Engine::ContentNode& node, Engine::ParticleSystem& system) {
    ApplyMain(node, system.main);
    system.sortingOrder = node.Optional("sortingOrder", system.sortingOrder);
    if (node.Has("emission")) ApplyEmission(node.Child("emission"), system.emission);
    if (node.Has("shape")) ApplyShape(node.Child("shape"), system.shape);
    if (node.Has("colorOverLifetime")) system.colorOverLifetime = AuthoredGradient(node.Child("colorOverLifetime"));
    if (node.Has("sizeOverLifetime")) system.sizeOverLifetime = Range(node, "sizeOverLifetime", {1.0f});
}

}  // namespace Velmora::BlockGame
