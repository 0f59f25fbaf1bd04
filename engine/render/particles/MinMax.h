#pragma once

#include "engine/math/Color.h"

namespace Engine {

// A start value of a particle: a constant, or a random pick between two constants.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
    constexpr MinMaxFloat(float min_, float max_) : min(min_), max(max_) {}

    constexpr float Pick(float t) const { return min + (max - min) * t; }
};

// A start colour: a constant, or a random blend between two colours.
struct MinMaxColor {
    Color min = Color::White();
    Color max = Color::White();

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}
    constexpr MinMaxColor(Color min_, Color max_) : min(min_), max(max_) {}

    constexpr Color Pick(float t) const { return Color::LerpUnclamped(min, max, t); }
};

}  // namespace Engine
