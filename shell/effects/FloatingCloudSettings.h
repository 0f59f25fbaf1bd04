#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace Velmora::BlockGame {

// A coin cloud described in code, for FloatingCloud::RegisterCase: its name, the radius its
// elements scatter in (canvas units), the element template and the sounds of appearing and of
// reaching the target. Main thread.
class FloatingCloudSettings {
public:
    static constexpr float DEFAULT_RADIUS = 200.0f;

    std::string name;
    float cloudRadius = DEFAULT_RADIUS;
    Engine::Ref<Engine::Object> prefab;
    std::shared_ptr<Engine::Sprite> sprite;
    std::shared_ptr<const Engine::AudioClip> appearAudioClip;
    std::shared_ptr<const Engine::AudioClip> collectAudioClip;

    FloatingCloudSettings(std::string name_, Engine::Object& elementTemplate) : name(std::move(name_)), prefab(&elementTemplate) {}
    // Makes the element template itself: an inactive object named after the cloud, kept across
    // scene loads (the engine has no hierarchy to hide it from), with an image of the sprite at
    // the given size.
    FloatingCloudSettings(std::string name_, std::shared_ptr<Engine::Sprite> sprite_, Engine::Vector2 size);

    FloatingCloudSettings& SetAudio(std::shared_ptr<const Engine::AudioClip> appear, std::shared_ptr<const Engine::AudioClip> collect) {
        appearAudioClip = std::move(appear);
        collectAudioClip = std::move(collect);
        return *this;
    }
    void SetRadius(float radius) { cloudRadius = radius; }
};

}  // namespace Velmora::BlockGame
