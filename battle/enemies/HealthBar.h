#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Velmora::Battle {

// A fighter's health bar in the battle strip: the fill's width follows Size (0 … 1), as a scroll
// bar's handle follows its size.
class HealthBar : public Engine::Component {
public:
    Engine::Ref<Engine::Object> fill;
    float fullWidth = 1.0f;

    float Size() const { return size; }
    void SetSize(float value);

private:
    float size = 1.0f;
};

}  // namespace Velmora::Battle
