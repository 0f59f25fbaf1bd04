#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Velmora::Battle {

// The place above a fighter where damage and heal numbers appear.
class FloatingDamageText : public Engine::Component {
public:
    Engine::Ref<Engine::Object> floatingTextTemplate;
    Engine::Vector3 spawnOffset{};

    // A copy of the template, without parent, showing the value; a warning without a template.
    void ShowDamage(float value);
};

}  // namespace Velmora::Battle
