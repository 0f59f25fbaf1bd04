#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/game/IWinCondition.h"
#include "puzzle/hud/FloatingCollectableBehavior.h"
#include "puzzle/hud/UICollectableRequirementElement.h"
#include "puzzle/levels/RequirementCollectableData.h"

namespace Velmora::BlockGame {

class CollectableData;

// The goal panel of a collectables level and its win condition: met once every requirement is
// collected. One cell per requirement, in the level's order, their amounts hidden until the
// goal popup's icons arrive. Main thread.
class UICollectablesRequirementsPanel final : public Engine::Component, public IWinCondition {
public:
    // Authored with the scene: the cell copied for each requirement (inactive, carrying a
    // UICollectableRequirementElement), the row that holds the copies and their spacing in
    // canvas units, and the flying icon (inactive, carrying a FloatingCollectableBehavior).
    Engine::Ref<Engine::Object> requirementElementTemplate;
    Engine::Ref<Engine::RectTransform> containerTransform;
    float elementSpacing = 150.0f;
    Engine::Ref<Engine::Object> floatingCollectableTemplate;

    // Shows the requirements and from then on flies the icon of every picked collectable block.
    void Init(const std::vector<RequirementCollectableData>& requirements);
    bool IsWinConditionMet() override;

    // Flies the collectable's icon from a world position to its cell; nothing when no cell shows it.
    void SpawnFloatingCollectable(const CollectableData& data, Engine::Vector3 worldPosition,
                                  FloatingCollectableBehavior::FloatingCollectableCallback onArrived);
    // The first cell showing that collectable id, or null.
    UICollectableRequirementElement* FindCollectableRequirementElement(std::string_view name) const;

    const std::vector<Engine::Ref<UICollectableRequirementElement>>& Elements() const { return collectablesRequirementElements; }

private:
    void OnCollectableBlockPicked(const CollectableData& data, Engine::Vector3 worldPosition);

    std::vector<Engine::Ref<UICollectableRequirementElement>> collectablesRequirementElements;
};

}  // namespace Velmora::BlockGame
