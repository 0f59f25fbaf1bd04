#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/text/TextMesh.h"

namespace Velmora::Battle {

// A number that rises and fades, then destroys its object. Its routine lives with the object.
class FloatingText : public Engine::Component {
public:
    static constexpr float FloatSpeed = 0.3f;

    float fadeDuration = 1.0f;
    Engine::Ref<Engine::TextMesh> textMesh;

    void Awake() override;
    void SetText(const std::string& value);

private:
    Engine::Color startColor = Engine::Color::White();
};

}  // namespace Velmora::Battle
