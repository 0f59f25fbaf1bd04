#include "shell/init/modules/AudioInitModule.h"

#include "engine/content/ContentError.h"
#include "shell/audio/AudioController.h"
#include "shell/init/modules/AuthoredCurve.h"

namespace Velmora::BlockGame {

AudioInitModule AudioInitModule::FromContent(const Engine::ContentNode& node, Engine::ContentLoader& content) {
    AudioInitModule module;
    const std::string soundList = node.Required<std::string>("audioSettings");
    try {
        module.audioSettings = std::make_shared<const AudioClips>(AudioClips::FromContent(content.Load(soundList)));
    } catch (const Engine::ContentError& error) {
        // Name the referring field too, so the message leads from the settings to the sound list.
        node.Fail("audioSettings", error.what());
    }
    module.audioSourcesPoolSize = node.Optional<int>("audioSourcesPoolSize", module.audioSourcesPoolSize);
    if (module.audioSourcesPoolSize < 0) node.Fail("audioSourcesPoolSize", "must not be negative");
    module.maxDistance = node.Optional<float>("maxDistance", module.maxDistance);
    if (!(module.maxDistance > 0.0f)) node.Fail("maxDistance", "must be above 0");
    module.spread = node.Optional<float>("spread", module.spread);
    if (node.Has("rolloffCurve"))
        module.rolloffCurve = std::make_shared<const Engine::AnimationCurve>(AuthoredCurve(node.Field("rolloffCurve")));
    return module;
}

void AudioInitModule::CreateComponent() {
    AudioController::OverrideDefault3DAudioSettings(maxDistance, spread, rolloffCurve);
    AudioController::Init(audioSettings, audioSourcesPoolSize);
}

}  // namespace Velmora::BlockGame
