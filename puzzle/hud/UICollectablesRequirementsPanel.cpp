#include "puzzle/hud/UICollectablesRequirementsPanel.h"

#include "puzzle/collectables/Collectables.h"
#include "puzzle/hud/RowLayout.h"
#include "puzzle/levels/CollectableData.h"

namespace Velmora::BlockGame {

void UICollectablesRequirementsPanel::Init(const std::vector<RequirementCollectableData>& requirements) {
    Collectables::CollectableBlockPicked.Subscribe(this, &UICollectablesRequirementsPanel::OnCollectableBlockPicked);
    collectablesRequirementElements.clear();
    Engine::RectTransform* container = containerTransform.Get();
    if (!requirementElementTemplate || container == nullptr) return;
    for (const RequirementCollectableData& requirement : requirements) {
        Engine::Object& copy = Engine::Object::Instantiate(*requirementElementTemplate, &container->GetTransform());
        copy.SetActive(true);
        UICollectableRequirementElement* cell = copy.GetComponent<UICollectableRequirementElement>();
        if (cell == nullptr) continue;
        cell->Init(requirement);
        cell->HideAmount();
        collectablesRequirementElements.emplace_back(cell);
    }
    RowLayout::Arrange(container->GetTransform(), elementSpacing);
}

void UICollectablesRequirementsPanel::OnCollectableBlockPicked(const CollectableData& data, Engine::Vector3 worldPosition) {
    SpawnFloatingCollectable(data, worldPosition, [](UICollectableRequirementElement* reached) {
        if (reached != nullptr) reached->OnFloatingCollectableReached();
    });
}

bool UICollectablesRequirementsPanel::IsWinConditionMet() { return Collectables::IsAllCollected(); }

UICollectableRequirementElement* UICollectablesRequirementsPanel::FindCollectableRequirementElement(std::string_view name) const {
    for (const auto& cell : collectablesRequirementElements) {
        if (cell && cell->CollectableData() != nullptr && cell->CollectableData()->ID() == name) return cell.Get();
    }
    return nullptr;
}

void UICollectablesRequirementsPanel::SpawnFloatingCollectable(const CollectableData& data, Engine::Vector3 worldPosition,
                                                               FloatingCollectableBehavior::FloatingCollectableCallback onArrived) {
    UICollectableRequirementElement* target = FindCollectableRequirementElement(data.ID());
    if (target == nullptr || !floatingCollectableTemplate) return;
    Engine::Object& copy = Engine::Object::Instantiate(*floatingCollectableTemplate, worldPosition, &GetTransform());
    copy.SetActive(true);
    copy.GetTransform().SetPosition(worldPosition);
    copy.GetTransform().SetLocalScale(Engine::Vector3::One());
    if (auto* icon = copy.GetComponent<FloatingCollectableBehavior>()) {
        icon->Init(data, target->GetTransform().Position(), target, std::move(onArrived));
    }
}

}  // namespace Velmora::BlockGame
