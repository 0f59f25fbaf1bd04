#include "engine/render/Material.h"

#include <cmath>

namespace Engine {

Vector4 Material::GetVector(const std::string& property) const {
    const auto found = vectors.find(property);
    return found != vectors.end() ? found->second : Vector4{};
}

float Material::GetFloat(const std::string& property) const {
    const auto found = floats.find(property);
    return found != floats.end() ? found->second : 0.0f;
}

void Material::AdvanceScroll(int64_t frame, float deltaTime) {
    if (shader != MaterialShader::ScrollingTexture || frame == lastScrollFrame) return;
    lastScrollFrame = frame;
    const Vector4 velocity = GetVector(VelocityProperty);
    // Kept within one texture repeat so precision does not drain away over a long session.
    scrolled.x = std::fmod(scrolled.x + velocity.x * deltaTime, 1.0f);
    scrolled.y = std::fmod(scrolled.y + velocity.y * deltaTime, 1.0f);
}

}  // namespace Engine
