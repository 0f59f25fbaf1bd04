#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/hud/ScaleBounce.h"
#include "puzzle/levels/RequirementCollectableData.h"

namespace Velmora::BlockGame {

class CollectableData;

// One goal cell of a collectables level (in the HUD and in the goal popup): the collectable's
// icon and how many are still missing, or a check mark once none is. Main thread.
class UICollectableRequirementElement final : public Engine::Component {
public:
    // Authored with the cell template; the check mark may be absent.
    Engine::Ref<Engine::Image> previewImage;
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Image> checkmarkImage;

    void Init(const RequirementCollectableData& requirement);
    void UpdateAmount();
    void HideAmount();
    void ShowAmount();
    void OnFloatingCollectableReached();

    // The level database's entry (null for an id it does not have).
    const BlockGame::CollectableData* CollectableData() const { return collectableData; }
    // How many are still missing.
    int StoredAmount() const { return storedAmount; }

private:
    const BlockGame::CollectableData* collectableData = nullptr;
    int storedAmount = 0;
    ScaleBounce bounceAnimation;
};

}  // namespace Velmora::BlockGame
