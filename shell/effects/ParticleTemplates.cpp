#include "shell/effects/ParticleTemplates.h"

#include <set>
#include <string>

#include "engine/art/StockSprites.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteDrawMode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "shell/effects/AuthoredParticleSystem.h"

namespace Velmora::BlockGame {

namespace {

const std::shared_ptr<Engine::Sprite>& StockSprite(const Engine::ContentNode& node, std::string_view field) {
    const std::string name = node.Required<std::string>(field);
    if (name == "White") return Engine::StockSprites::White();
    if (name == "SoftDot") return Engine::StockSprites::SoftDot();
    node.Fail(field, "expected \"White\" or \"SoftDot\"");
}

void AddSprite(const Engine::ContentNode& node, Engine::Object& object) {
    Engine::SpriteRenderer& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSprite(StockSprite(node, "sprite"));
    renderer.SetColor(node.Optional("color", Engine::Color::White()));
    renderer.SetSize(node.Optional("size", Engine::Vector2{1.0f, 1.0f}));
    renderer.sortingOrder = node.Optional("sortingOrder", 0);
}

void AddChild(const Engine::ContentNode& node, Engine::Object& parent) {
    const std::string name = node.Required<std::string>("name");
    if (name.empty()) node.Fail("name", "must not be empty");
    Engine::Object& child = Engine::Object::Create(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(node.Optional("position", Engine::Vector3{}));
    const bool hasSystem = node.Has("system");
    const bool hasSprite = node.Has("sprite");
    if (hasSystem == hasSprite) node.Fail("a child has either a \"system\" or a \"sprite\"");
    if (hasSystem) {
        ApplyAuthoredParticleSystem(node.Child("system"), child.AddComponent<Engine::ParticleSystem>());
    } else {
        AddSprite(node.Child("sprite"), child);
    }
}

}  // namespace

std::vector<Particle> ParticleTemplates::Build(Engine::ContentLoader& loader, Engine::Transform& parent) {
    return Build(loader.Load(ContentFile), parent);
}

std::vector<Particle> ParticleTemplates::Build(const Engine::ContentNode& file, Engine::Transform& parent) {
    std::vector<Particle> particles;
    std::set<std::string> names;
    for (const Engine::ContentNode& entry : file.Array("particles")) {
        const std::string name = entry.Required<std::string>("name");
        if (name.empty()) entry.Fail("name", "must not be empty");
        if (!names.insert(name).second) entry.Fail("name", "duplicate particle name \"" + name + "\"");
        // Inactive before anything is added: a template never plays on its own.
        Engine::Object& templateObject = Engine::Object::Create(name, &parent);
        templateObject.SetActive(false);
        ApplyAuthoredParticleSystem(entry.Child("system"), templateObject.AddComponent<Engine::ParticleSystem>());
        if (entry.Has("children")) {
            for (const Engine::ContentNode& child : entry.Array("children")) AddChild(child, templateObject);
        }
        particles.emplace_back(name, &templateObject);
    }
    return particles;
}

}  // namespace Velmora::BlockGame
