#include "shell/effects/FloatingTextTemplates.h"

#include <memory>
#include <set>
#include <string>

#include "engine/art/StockSprites.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextMesh.h"
#include "engine/tween/Ease.h"
#include "shell/effects/FloatingTextBehavior.h"
#include "shell/effects/FloatingTextHitBehavior.h"
#include "shell/effects/FloatingTextUpgradesBehavior.h"
#include "shell/effects/FollowingTextBehavior.h"
#include "shell/init/modules/AuthoredCurve.h"

namespace Velmora::BlockGame {

namespace {

float Seconds(const Engine::ContentNode& node, std::string_view field, float fallback) {
    const float value = node.Optional(field, fallback);
    if (!(value >= 0.0f)) node.Fail(field, "must be a number of seconds, 0 or more");
    return value;
}

Engine::Ease::Type Easing(const Engine::ContentNode& node, std::string_view field, Engine::Ease::Type fallback) {
    if (!node.Has(field)) return fallback;
    const std::string name = node.Required<std::string>(field);
    const std::optional<Engine::Ease::Type> easing = Engine::Ease::FromName(name);
    if (!easing) node.Fail(field, "unknown ease \"" + name + "\"");
    return *easing;
}

std::shared_ptr<const Engine::AnimationCurve> Curve(const Engine::ContentNode& node, std::string_view field) {
    if (!node.Has(field)) return nullptr;
    return std::make_shared<const Engine::AnimationCurve>(AuthoredCurve(node.Field(field)));
}

Engine::TextMesh& AddText(const Engine::ContentNode& node, Engine::Object& object) {
    Engine::TextMesh& text = object.AddComponent<Engine::TextMesh>();
    const int fontSize = node.Optional("fontSize", 48);
    if (fontSize < 1) node.Fail("fontSize", "must be at least 1");
    text.SetFontSize(fontSize);
    text.characterSize = node.Optional("characterSize", text.characterSize);
    text.SetColor(node.Optional("color", Engine::Color::White()));
    text.SetFontStyle(node.Optional("bold", false) ? Engine::FontStyle::Bold : Engine::FontStyle::Normal);
    text.SetAlignment(Engine::TextAlignment::Center);
    text.sortingOrder = node.Optional("sortingOrder", 0);
    return text;
}

FloatingTextBaseBehavior& AddFloat(const Engine::ContentNode& node, Engine::Object& object) {
    FloatingTextBehavior::Settings settings;
    settings.offset = node.Optional("offset", settings.offset);
    settings.time = Seconds(node, "time", settings.time);
    settings.easing = Easing(node, "easing", settings.easing);
    settings.scaleTime = Seconds(node, "scaleTime", settings.scaleTime);
    settings.scaleCurve = Curve(node, "scaleCurve");
    FloatingTextBehavior& behavior = object.AddComponent<FloatingTextBehavior>();
    behavior.SetSettings(std::move(settings));
    return behavior;
}

FloatingTextBaseBehavior& AddHit(const Engine::ContentNode& node, Engine::Object& object) {
    FloatingTextHitBehavior::Settings settings;
    settings.startScale = node.Optional("startScale", settings.startScale);
    settings.delay = Seconds(node, "delay", settings.delay);
    settings.time = Seconds(node, "time", settings.time);
    settings.scaleTime = Seconds(node, "scaleTime", settings.scaleTime);
    settings.disableDelay = Seconds(node, "disableDelay", settings.disableDelay);
    FloatingTextHitBehavior& behavior = object.AddComponent<FloatingTextHitBehavior>();
    behavior.SetSettings(settings);
    return behavior;
}

FloatingTextBaseBehavior& AddFollowing(const Engine::ContentNode& node, Engine::Object& object) {
    FollowingTextBehavior::Settings settings;
    settings.scaleTime = Seconds(node, "scaleTime", settings.scaleTime);
    settings.scaleCurve = Curve(node, "scaleCurve");
    FollowingTextBehavior& behavior = object.AddComponent<FollowingTextBehavior>();
    behavior.SetSettings(std::move(settings));
    return behavior;
}

// The upgrades kind keeps its icon and text in a "Container" child that does the moving.
FloatingTextBaseBehavior& AddUpgrades(const Engine::ContentNode& node, Engine::Object& object, Engine::TextMesh& text) {
    FloatingTextUpgradesBehavior::Settings settings;
    settings.offset = node.Optional("offset", settings.offset);
    settings.time = Seconds(node, "time", settings.time);
    settings.easing = Easing(node, "easing", settings.easing);
    settings.scaleTime = Seconds(node, "scaleTime", settings.scaleTime);
    settings.scaleCurve = Curve(node, "scaleCurve");
    settings.fadeDelay = Seconds(node, "fadeDelay", settings.fadeDelay);
    settings.fadeTime = Seconds(node, "fadeTime", settings.fadeTime);

    Engine::Object& container = Engine::Object::Create("Container", &object.GetTransform());
    text.GetTransform().SetParent(&container.GetTransform(), false);
    Engine::Object& iconObject = Engine::Object::Create("Icon", &container.GetTransform());
    iconObject.GetTransform().SetLocalPosition(node.Optional("iconOffset", Engine::Vector3{-0.6f, 0.0f, 0.0f}));
    Engine::SpriteRenderer& icon = iconObject.AddComponent<Engine::SpriteRenderer>();
    icon.SetSprite(Engine::StockSprites::SoftDot());
    icon.sortingOrder = text.sortingOrder;

    FloatingTextUpgradesBehavior& behavior = object.AddComponent<FloatingTextUpgradesBehavior>();
    behavior.SetSettings(std::move(settings));
    behavior.SetContainer(&container);
    behavior.SetIconRenderer(&icon);
    return behavior;
}

}  // namespace

std::vector<FloatingTextCase> FloatingTextTemplates::Build(Engine::ContentLoader& loader, Engine::Transform& parent) {
    return Build(loader.Load(ContentFile), parent);
}

std::vector<FloatingTextCase> FloatingTextTemplates::Build(const Engine::ContentNode& file, Engine::Transform& parent) {
    std::vector<FloatingTextCase> cases;
    std::set<std::string> names;
    for (const Engine::ContentNode& entry : file.Array("floatingTexts")) {
        const std::string name = entry.Required<std::string>("name");
        if (name.empty()) entry.Fail("name", "must not be empty");
        if (!names.insert(name).second) entry.Fail("name", "duplicate floating text name \"" + name + "\"");
        const std::string kind = entry.Required<std::string>("kind");

        Engine::Object& templateObject = Engine::Object::Create(name, &parent);
        templateObject.SetActive(false);
        Engine::Object& textObject = Engine::Object::Create("Text", &templateObject.GetTransform());
        Engine::TextMesh& text = AddText(entry.Child("text"), textObject);

        FloatingTextBaseBehavior* behavior = nullptr;
        if (kind == "Float") {
            behavior = &AddFloat(entry, templateObject);
        } else if (kind == "Hit") {
            behavior = &AddHit(entry, templateObject);
        } else if (kind == "Following") {
            behavior = &AddFollowing(entry, templateObject);
        } else if (kind == "Upgrades") {
            behavior = &AddUpgrades(entry, templateObject, text);
        } else {
            entry.Fail("kind", "expected \"Float\", \"Hit\", \"Following\" or \"Upgrades\"");
        }
        behavior->SetTextRef(&text);
        cases.emplace_back(name, behavior);
    }
    return cases;
}

}  // namespace Velmora::BlockGame
