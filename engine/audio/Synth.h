#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Tone.h"

namespace Engine::Audio {

// Makes the game's short sounds at start-up from tones: mono 44.1 kHz clips, as long as their
// last tone's release, softly limited so mixed tones never clip. Noise comes from a generator
// of its own with a fixed seed, so clips are the same on every run and the game's random
// sequence is untouched. Any thread.
class Synth {
public:
    static constexpr int SampleRate = 44100;

    // Mixes the tones into one clip (an empty list gives an empty clip).
    [[nodiscard]] static std::shared_ptr<const AudioClip> Render(std::string name, const std::vector<Tone>& tones);

    // The frequency a number of equal-tempered semitones above (or below) a base frequency.
    static float Transpose(float frequency, float semitones);
    // One tone per interval (in semitones above the root), all sounding together.
    static std::vector<Tone> Chord(const Tone& root, std::initializer_list<float> semitones);
    // The same tone per interval, each starting step seconds after the previous one.
    static std::vector<Tone> Arpeggio(const Tone& root, std::initializer_list<float> semitones, float step);
};

}  // namespace Engine::Audio
