#include "battle/enemies/HealthBar.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Battle {

void HealthBar::SetSize(float value) {
    size = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    Engine::Object* bar = fill.Get();
    if (bar == nullptr) return;
    Engine::Transform& t = bar->GetTransform();
    Engine::Vector3 scale = t.LocalScale();
    scale.x = size;
    t.SetLocalScale(scale);
    // Anchored at the left end, so the bar shrinks toward it.
    Engine::Vector3 position = t.LocalPosition();
    position.x = -fullWidth * 0.5f * (1.0f - size);
    t.SetLocalPosition(position);
}

}  // namespace Velmora::Battle
