#pragma once

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"
#include "shell/audio/AudioType.h"

namespace Velmora::BlockGame {

// A handle over one sound source: play, stop, fades of the source's volume and a call when the
// clip has played to its end. Its tweens are bound to the source, so nothing runs on a source
// that is gone. Main thread.
class AudioCase {
public:
    using AudioCallback = std::function<void()>;

    AudioCase(Engine::AudioSource& source_, AudioType type_) : source(&source_), type(type_) {}

    Engine::AudioSource* Source() const { return source.Get(); }
    AudioType Type() const { return type; }

    void Play();
    // Stops the source and forgets the pending end call.
    void Stop();
    // Calls callback once the clip's length has passed from now.
    AudioCase& OnComplete(AudioCallback callback);
    // Fades the volume to value over time seconds, stopping the source at the end when asked.
    void FadeOut(float value, float time, bool stop = false);
    void FadeIn(float value, float time);

private:
    void FadeTo(float value, float time, std::function<void()> onDone);

    Engine::Ref<Engine::AudioSource> source;
    AudioType type;
    AudioCallback onAudioEnded;
    Engine::TweenCase endTweenCase;
    Engine::TweenCase fadeTweenCase;
};

}  // namespace Velmora::BlockGame
