#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// The value of sorted keys at time t, by the key's time and a value reader.
template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value empty, Read read, Mix mix) {
    if (keys.empty()) return empty;
    if (t <= keys.front().time) return read(keys.front());
    if (t >= keys.back().time) return read(keys.back());
    const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float value, const Key& key) { return value < key.time; });
    const Key& after = *next;
    if (mode == GradientMode::Fixed) return read(after);
    const Key& before = *(next - 1);
    const float span = after.time - before.time;
    return mix(read(before), read(after), span > 0 ? (t - before.time) / span : 1.0f);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys_, std::vector<GradientAlphaKey> alphaKeys_, GradientMode mode_) : mode(mode_) {
    SetKeys(std::move(colorKeys_), std::move(alphaKeys_));
}

Gradient Gradient::Between(Color from, Color to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys_, std::vector<GradientAlphaKey> alphaKeys_) {
    colorKeys = std::move(colorKeys_);
    alphaKeys = std::move(alphaKeys_);
    for (auto& key : colorKeys) key.time = Mathf::Clamp01(key.time);
    for (auto& key : alphaKeys) key.time = Mathf::Clamp01(key.time);
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    const Color rgb = Sample(colorKeys, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
                             [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    const float alpha = Sample(alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
                               [](float a, float b, float f) { return Mathf::LerpUnclamped(a, b, f); });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace Engine
