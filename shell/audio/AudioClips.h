#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentNode.h"

namespace Velmora::BlockGame {

// The game's sound list: one clip per moment of play, synthesised at start-up from the tones
// that content gives for each ("content/audio/AudioClips.json"). Read-only once made.
struct AudioClips {
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    Clip figurePlace;    // a figure is placed
    Clip figurePick;     // a figure is picked up
    Clip lineCollected;  // lines cleared, combo
    Clip levelComplete;
    Clip levelFail;
    Clip levelRevive;
    Clip requirementMet;
    Clip buttonSound;

    // Every clip must be given, as a non-empty array of tones.
    static AudioClips FromContent(const Engine::ContentNode& node);
};

}  // namespace Velmora::BlockGame
