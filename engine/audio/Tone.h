#pragma once

namespace Engine::Audio {

enum class Waveform { Sine, Triangle, Square, Noise };

// Attack, decay and release in seconds; sustain is the level held between decay and release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;
};

// One voice of a synthesised clip: a waveform from startTime, held for duration seconds (the
// release follows), its frequency sliding exponentially to endFrequency over the whole voice
// when that is above 0.
struct Tone {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;
    float endFrequency = 0.0f;
    float startTime = 0.0f;
    float duration = 0.1f;
    float volume = 0.5f;
    Envelope envelope{};

    float EndTime() const { return startTime + duration + envelope.release; }
};

}  // namespace Engine::Audio
