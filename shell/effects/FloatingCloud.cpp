#include "shell/effects/FloatingCloud.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/logging/Debug.h"
#include "shell/audio/AudioController.h"
#include "shell/save/StringKey.h"

namespace Velmora::BlockGame {

namespace {

Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }

void PlayIfSet(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (clip && AudioController::AudioClips() != nullptr) AudioController::PlaySound(clip);
}

}  // namespace

void FloatingCloud::Init(Engine::Transform& canvas) {
    canvasObject = &canvas.GetObject();
    for (const FloatingCloudSettings& settings : floatingCloudCases) RegisterCase(settings);
}

std::int32_t FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
    const std::int32_t hash = StringKey(settings.name);
    if (Find(hash) != nullptr) {
        Debug::LogError("Cloud " + settings.name + " already registered!");
        return -1;
    }
    if (!settings.prefab) {
        Debug::LogError("Cloud " + settings.name + " has no element template!");
        return -1;
    }
    clouds.push_back({settings, hash, std::make_unique<Engine::ObjectPool>(*settings.prefab, "Cloud_" + settings.name)});
    return hash;
}

bool FloatingCloud::HasCloud(std::string_view name) const {
    const std::int32_t hash = StringKey(name);
    return std::any_of(clouds.begin(), clouds.end(), [hash](const CloudCase& cloud) { return cloud.hash == hash; });
}

FloatingCloud::CloudCase* FloatingCloud::Find(std::int32_t hash) {
    for (CloudCase& cloud : clouds) {
        if (cloud.hash == hash) return &cloud;
    }
    return nullptr;
}

void FloatingCloud::SpawnCurrency(std::string_view name, Engine::RectTransform& source, Engine::RectTransform& target, int amount,
                                  const std::string& text, SimpleCallback onCurrencyHittedTarget) {
    SpawnCurrency(StringKey(name), source, target, amount, text, std::move(onCurrencyHittedTarget));
}

void FloatingCloud::SpawnCurrency(std::int32_t hash, Engine::RectTransform& source, Engine::RectTransform& target, int amount,
                                  const std::string& text, SimpleCallback onCurrencyHittedTarget) {
    CloudCase* cloud = Find(hash);
    if (cloud == nullptr) {
        Debug::LogErrorFormat("Cloud with hash {0} isn't registered!", hash);
        return;
    }
    Engine::Transform* parent = canvasObject ? &canvasObject->GetTransform() : source.GetTransform().Parent();
    const float canvasScale = parent != nullptr ? parent->LossyScale().x : 1.0f;
    const float radius = cloud->settings.cloudRadius * canvasScale;
    const Engine::Vector3 from = source.GetTransform().Position();
    const Engine::Ref<Engine::RectTransform> targetRef = &target;
    auto firstArrival = std::make_shared<SimpleCallback>(std::move(onCurrencyHittedTarget));
    const std::shared_ptr<const Engine::AudioClip> collectClip = cloud->settings.collectAudioClip;
    PlayIfSet(cloud->settings.appearAudioClip);

    for (int i = 0; i < amount; ++i) {
        Engine::Object* element = cloud->pool->Take();
        if (element == nullptr) continue;
        element->GetTransform().SetParent(parent, false);
        element->GetTransform().SetPosition(from);
        element->SetActive(true);
        if (!text.empty()) {
            for (Engine::Text* label : element->GetComponentsInChildren<Engine::Text>()) label->SetText(text);
        }
        const float angle = Engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float distance = radius * std::sqrt(Engine::Random::Value());
        const Engine::Vector3 scatter = from + Engine::Vector3{std::cos(angle) * distance, std::sin(angle) * distance, 0.0f};
        const float wait = FlyStagger * static_cast<float>(i);
        const float total = ScatterTime + wait + FlyTime;
        Engine::Ref<Engine::Object> ref = element;
        Engine::TweenCase tween = Engine::Tween::Custom(*element, total, [ref, from, scatter, targetRef, total, wait](float progress) {
            if (!ref) return;
            const float time = progress * total;
            Engine::Vector3 position;
            if (time < ScatterTime) {
                position = Lerp(from, scatter, Engine::Ease::Interpolate(Engine::Ease::Type::OutCubic, time / ScatterTime));
            } else if (time < ScatterTime + wait || !targetRef) {
                position = scatter;
            } else {
                const float t = (time - ScatterTime - wait) / FlyTime;
                position = Lerp(scatter, targetRef->GetTransform().Position(), Engine::Ease::Interpolate(Engine::Ease::Type::InCubic, t));
            }
            ref->GetTransform().SetPosition(position);
        });
        tween.OnComplete([this, ref, targetRef, collectClip, firstArrival] {
            if (ref) Arrive(*ref, targetRef, collectClip, firstArrival);
        });
        flights.push_back({ref, tween, cloud->pool.get()});
    }
}

void FloatingCloud::Arrive(Engine::Object& element, Engine::Ref<Engine::RectTransform> target, std::shared_ptr<const Engine::AudioClip> collectClip,
                           std::shared_ptr<SimpleCallback> firstArrival) {
    const auto flight = std::find_if(flights.begin(), flights.end(), [&element](const Flight& f) { return f.element == &element; });
    if (flight != flights.end()) {
        flight->pool->Return(element);
        flights.erase(flight);
    }
    PlayIfSet(collectClip);
    if (target) {
        Engine::Ref<Engine::RectTransform> pulsed = target;
        pulseTween.Kill();
        pulseTween = Engine::Tween::Custom(*target, PulseTime, [pulsed](float progress) {
            if (!pulsed) return;
            const float scale = 1.0f + (PulseScale - 1.0f) * std::sin(progress * std::numbers::pi_v<float>);
            pulsed->GetTransform().SetLocalScale({scale, scale, 1.0f});
        });
    }
    if (*firstArrival) {
        SimpleCallback call = std::move(*firstArrival);
        *firstArrival = {};
        call();
    }
}

int FloatingCloud::ActiveCount() const { return static_cast<int>(flights.size()); }

void FloatingCloud::Clear() {
    std::vector<Flight> active = std::move(flights);
    flights.clear();
    for (Flight& flight : active) {
        flight.tween.Kill();
        if (flight.element && !flight.element->IsDestroyPending()) flight.pool->Return(*flight.element);
    }
    pulseTween.Kill();
    Unload();
}

void FloatingCloud::Unload() {
    for (CloudCase& cloud : clouds) cloud.pool->Clear();
    clouds.clear();
}

}  // namespace Velmora::BlockGame
