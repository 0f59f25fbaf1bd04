#include "shell/audio/AudioClips.h"

#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/audio/Tone.h"

namespace Velmora::BlockGame {

namespace {

using Engine::Audio::Tone;
using Engine::Audio::Waveform;

Waveform ReadWaveform(const Engine::ContentNode& tone) {
    const std::string name = tone.Optional<std::string>("waveform", "sine");
    if (name == "sine") return Waveform::Sine;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "square") return Waveform::Square;
    if (name == "noise") return Waveform::Noise;
    tone.Fail("waveform", "expected \"sine\", \"triangle\", \"square\" or \"noise\", not \"" + name + "\"");
}

float ReadPositive(const Engine::ContentNode& node, std::string_view field, float fallback) {
    const float value = node.Optional<float>(field, fallback);
    if (!(value >= 0.0f)) node.Fail(field, "must not be negative");
    return value;
}

Tone ReadTone(const Engine::ContentNode& node) {
    const Tone defaults;
    Tone tone;
    tone.waveform = ReadWaveform(node);
    tone.frequency = node.Required<float>("frequency");
    if (!(tone.frequency > 0.0f)) node.Fail("frequency", "must be above 0");
    tone.endFrequency = ReadPositive(node, "endFrequency", defaults.endFrequency);
    tone.startTime = ReadPositive(node, "startTime", defaults.startTime);
    tone.duration = ReadPositive(node, "duration", defaults.duration);
    tone.volume = ReadPositive(node, "volume", defaults.volume);
    if (node.Has("envelope")) {
        const Engine::ContentNode envelope = node.Child("envelope");
        tone.envelope.attack = ReadPositive(envelope, "attack", defaults.envelope.attack);
        tone.envelope.decay = ReadPositive(envelope, "decay", defaults.envelope.decay);
        tone.envelope.sustain = ReadPositive(envelope, "sustain", defaults.envelope.sustain);
        tone.envelope.release = ReadPositive(envelope, "release", defaults.envelope.release);
    }
    return tone;
}

AudioClips::Clip ReadClip(const Engine::ContentNode& list, const char* name) {
    const std::vector<Engine::ContentNode> toneNodes = list.Array(name);
    if (toneNodes.empty()) list.Fail(name, "needs at least one tone");
    std::vector<Tone> tones;
    for (const Engine::ContentNode& tone : toneNodes) tones.push_back(ReadTone(tone));
    return Engine::Audio::Synth::Render(name, tones);
}

}  // namespace

AudioClips AudioClips::FromContent(const Engine::ContentNode& node) {
    AudioClips clips;
    clips.figurePlace = ReadClip(node, "figurePlace");
    clips.figurePick = ReadClip(node, "figurePick");
    clips.lineCollected = ReadClip(node, "lineCollected");
    clips.levelComplete = ReadClip(node, "levelComplete");
    clips.levelFail = ReadClip(node, "levelFail");
    clips.levelRevive = ReadClip(node, "levelRevive");
    clips.requirementMet = ReadClip(node, "requirementMet");
    clips.buttonSound = ReadClip(node, "buttonSound");
    return clips;
}

}  // namespace Velmora::BlockGame
