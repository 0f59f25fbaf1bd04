#pragma once

#include <memory>

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentNode.h"
#include "engine/tween/AnimationCurve.h"
#include "shell/audio/AudioClips.h"
#include "shell/audio/AudioController.h"
#include "shell/init/InitModule.h"

namespace Velmora::BlockGame {

// "Audio Controller": the sound list, the pool of sources and the 3-D settings of new sources.
// Runs after "Save Controller", whose store holds the volumes.
class AudioInitModule final : public InitModule {
public:
    static constexpr std::string_view Name = "Audio Controller";

    std::shared_ptr<const AudioClips> audioSettings;
    int audioSourcesPoolSize = 4;
    float maxDistance = AudioController::DefaultMaxDistance;
    float spread = AudioController::DefaultSpread;
    std::shared_ptr<const Engine::AnimationCurve> rolloffCurve = AudioController::DefaultRolloffCurve();

    // "audioSettings" names the sound list's content file.
    static AudioInitModule FromContent(const Engine::ContentNode& node, Engine::ContentLoader& content);

    std::string_view ModuleName() const override { return Name; }
    void CreateComponent() override;
};

}  // namespace Velmora::BlockGame
