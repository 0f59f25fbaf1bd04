#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/RectTransform.h"
#include "shell/effects/FloatingCloudSettings.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// The coin clouds of a page controller: named clouds of pooled elements that burst out around a
// source rectangle, fly to a target rectangle, pulse it and go back to their pool; the first
// element to arrive calls the spawner back. Clouds are keyed by the string key of their name.
// Main thread; the controller owns it, Init sets it up, Clear drops everything.
class FloatingCloud {
public:
    static constexpr float ScatterTime = 0.3f;
    static constexpr float FlyTime = 0.5f;
    // Seconds between two elements leaving for the target.
    static constexpr float FlyStagger = 0.04f;
    static constexpr float PulseTime = 0.2f;
    static constexpr float PulseScale = 1.1f;

    // Authored with the scene; registered by Init.
    std::vector<FloatingCloudSettings> floatingCloudCases;

    FloatingCloud() = default;
    // A copy (of a template controller) takes the authored clouds, not what is registered or flying.
    FloatingCloud(const FloatingCloud& other) : floatingCloudCases(other.floatingCloudCases) {}
    FloatingCloud& operator=(const FloatingCloud& other) {
        if (this != &other) floatingCloudCases = other.floatingCloudCases;
        return *this;
    }

    // Registers the authored clouds; elements fly under the given canvas.
    void Init(Engine::Transform& canvas);
    // The cloud's key, or -1 when its name is taken ("Cloud <name> already registered!").
    std::int32_t RegisterCase(const FloatingCloudSettings& settings);
    bool HasCloud(std::string_view name) const;

    // Scatters amount elements inside the cloud's radius around source, then flies them to
    // target; the text, when not empty, goes to each element's label. An unknown cloud is logged
    // and nothing is spawned.
    void SpawnCurrency(std::string_view name, Engine::RectTransform& source, Engine::RectTransform& target, int amount,
                       const std::string& text = {}, SimpleCallback onCurrencyHittedTarget = {});
    void SpawnCurrency(std::int32_t hash, Engine::RectTransform& source, Engine::RectTransform& target, int amount,
                       const std::string& text = {}, SimpleCallback onCurrencyHittedTarget = {});

    // Elements on their way now.
    int ActiveCount() const;

    // Stops and drops every active cloud, then unloads the registry.
    void Clear();
    void Unload();

private:
    struct CloudCase {
        FloatingCloudSettings settings;
        std::int32_t hash;
        std::unique_ptr<Engine::ObjectPool> pool;
    };
    struct Flight {
        Engine::Ref<Engine::Object> element;
        Engine::TweenCase tween;
        Engine::ObjectPool* pool;
    };

    CloudCase* Find(std::int32_t hash);
    void Arrive(Engine::Object& element, Engine::Ref<Engine::RectTransform> target, std::shared_ptr<const Engine::AudioClip> collectClip,
                std::shared_ptr<SimpleCallback> firstArrival);

    Engine::Ref<Engine::Object> canvasObject;
    std::vector<CloudCase> clouds;
    std::vector<Flight> flights;
    Engine::TweenCase pulseTween;
};

}  // namespace Velmora::BlockGame
