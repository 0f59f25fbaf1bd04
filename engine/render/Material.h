#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace Engine {

// What a material's drawing does with its properties. ScrollingTexture moves the texture by its
// "_Velocity" vector (x, y in texture widths per second), integrated frame by frame so that a
// velocity of zero holds the picture where it is.
enum class MaterialShader { Default, ScrollingTexture };

// Properties shared by the renderers that use a material: a tint, an optional texture that
// replaces the renderer's own, a texture offset and scale, and named vector and float values.
// Main thread only.
class Material {
public:
    static constexpr const char* VelocityProperty = "_Velocity";

    Material() = default;
    explicit Material(MaterialShader shader_, std::string name_ = {}) : name(std::move(name_)), shader(shader_) {}

    void SetVector(const std::string& property, Vector4 value) { vectors[property] = value; }
    // Zero for a property never set.
    Vector4 GetVector(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    float GetFloat(const std::string& property) const;
    bool HasProperty(const std::string& property) const { return vectors.contains(property) || floats.contains(property); }

    // The texture offset drawn this frame: mainTextureOffset plus the scrolled distance.
    Vector2 DrawOffset() const { return mainTextureOffset + scrolled; }
    // Advances the scrolled distance once per frame, however many renderers share the material.
    void AdvanceScroll(int64_t frame, float deltaTime);

    std::string name;
    MaterialShader shader = MaterialShader::Default;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset{};
    Vector2 mainTextureScale{1, 1};

private:
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, float, std::less<>> floats;
    Vector2 scrolled{};
    int64_t lastScrollFrame = -1;
};

}  // namespace Engine
