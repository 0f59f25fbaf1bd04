#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace Engine::Audio {

namespace {
// Mixes louder than this are scaled down to it.
constexpr float Headroom = 0.9f;

float EnvelopeAt(const Tone& tone, float t) {
    const Envelope& e = tone.envelope;
    auto heldLevel = [&](float at) {
        if (at < e.attack) return e.attack > 0.0f ? at / e.attack : 1.0f;
        const float sinceAttack = at - e.attack;
        if (sinceAttack < e.decay) return 1.0f + (e.sustain - 1.0f) * (sinceAttack / e.decay);
        return e.sustain;
    };
    if (t < tone.duration) return heldLevel(t);
    if (e.release <= 0.0f) return 0.0f;
    const float released = (t - tone.duration) / e.release;
    return released >= 1.0f ? 0.0f : heldLevel(tone.duration) * (1.0f - released);
}

float Wave(Waveform waveform, double phase, uint32_t& noiseState) {
    const double cycle = phase - std::floor(phase);
    switch (waveform) {
    case Waveform::Sine:
        return static_cast<float>(std::sin(cycle * 2.0 * Mathf::Pi));
    case Waveform::Triangle:
        return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
    case Waveform::Square:
        return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Noise:
        // xorshift32: cheap, and its own state keeps the clip reproducible.
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        return static_cast<float>(noiseState) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

void AddTone(const Tone& tone, std::vector<float>& mix) {
    const auto rate = static_cast<double>(Synth::SampleRate);
    const auto first = static_cast<std::size_t>(std::max(0.0, std::round(tone.startTime * rate)));
    const auto length = static_cast<std::size_t>(std::max(0.0, std::round((tone.duration + tone.envelope.release) * rate)));
    const double total = static_cast<double>(tone.duration + tone.envelope.release);
    const bool sweeps = tone.endFrequency > 0.0f && tone.frequency > 0.0f && total > 0.0;
    uint32_t noiseState = 0x9E3779B9u;
    double phase = 0.0;
    for (std::size_t i = 0; i < length && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double frequency = sweeps ? tone.frequency * std::pow(tone.endFrequency / tone.frequency, t / total) : tone.frequency;
        mix[first + i] += tone.volume * EnvelopeAt(tone, static_cast<float>(t)) * Wave(tone.waveform, phase, noiseState);
        phase += frequency / rate;
    }
}
}  // namespace

std::shared_ptr<const AudioClip> Synth::Render(std::string name, const std::vector<Tone>& tones) {
    float end = 0.0f;
    for (const Tone& tone : tones) end = std::max(end, tone.EndTime());
    std::vector<float> mix(static_cast<std::size_t>(std::lround(end * SampleRate)), 0.0f);
    for (const Tone& tone : tones) AddTone(tone, mix);
    float peak = 0.0f;
    for (float sample : mix) peak = std::max(peak, std::fabs(sample));
    if (peak > Headroom) {
        const float scale = Headroom / peak;
        for (float& sample : mix) sample *= scale;
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(mix), 1, SampleRate);
}

float Synth::Transpose(float frequency, float semitones) { return frequency * std::pow(2.0f, semitones / 12.0f); }

std::vector<Tone> Synth::Chord(const Tone& root, std::initializer_list<float> semitones) {
    return Arpeggio(root, semitones, 0.0f);
}

std::vector<Tone> Synth::Arpeggio(const Tone& root, std::initializer_list<float> semitones, float step) {
    std::vector<Tone> tones;
    float start = root.startTime;
    for (float interval : semitones) {
        Tone tone = root;
        tone.frequency = Transpose(root.frequency, interval);
        if (root.endFrequency > 0.0f) tone.endFrequency = Transpose(root.endFrequency, interval);
        tone.startTime = start;
        start += step;
        tones.push_back(tone);
    }
    return tones;
}

}  // namespace Engine::Audio
