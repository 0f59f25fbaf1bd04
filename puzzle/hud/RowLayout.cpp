#include "puzzle/hud/RowLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::BlockGame {

void RowLayout::Arrange(Engine::Transform& container, float spacing) {
    const int count = container.ChildCount();
    for (int i = 0; i < count; ++i) {
        Engine::RectTransform& cell = Engine::RectTransform::Of(container.GetChild(i)->GetObject());
        cell.SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * spacing, 0.0f});
    }
}

}  // namespace Velmora::BlockGame
