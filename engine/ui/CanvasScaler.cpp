#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float value) { matchWidthOrHeight = Mathf::Clamp01(value); }

float CanvasScaler::ComputeScale(Vector2 pixelSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || pixelSize.x <= 0.0f || pixelSize.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(pixelSize.x / referenceResolution.x);
    const float logHeight = std::log2(pixelSize.y / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, matchWidthOrHeight));
}

}  // namespace Engine
