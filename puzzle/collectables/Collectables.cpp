#include "puzzle/collectables/Collectables.h"

#include <cmath>

#include "engine/random/Random.h"
#include "puzzle/turn/LevelController.h"

namespace Velmora::BlockGame {

void Collectables::Init() {
    isActive = false;
    fillPercent = 0.0f;
    spawnChance = 0.0f;
    pickedCollectableIndex = 0;
    // The requirements of a previous game point into its content; they must not leak into this one.
    collectedDatas.clear();
}

void Collectables::SetBlocksPercent(float fillPercent_, float spawnChance_) {
    fillPercent = fillPercent_;
    spawnChance = spawnChance_;
}

void Collectables::SetTargetCollectables(const std::vector<RequirementCollectableData>& requirements) {
    isActive = true;
    collectedDatas.clear();
    collectedDatas.reserve(requirements.size());
    for (const RequirementCollectableData& requirement : requirements) {
        collectedDatas.emplace_back(requirement.CollectableName(), requirement.Amount(),
                                    LevelController::GetCollectableObjectData(requirement.CollectableName()));
    }
}

int Collectables::GetCollectablesBlocksAmount(int activePoints) {
    if (Engine::Random::Value() > spawnChance) return 0;
    // Halves go to the even integer under the default rounding mode.
    return static_cast<int>(std::nearbyint(fillPercent * static_cast<float>(activePoints)));
}

CollectedData* Collectables::GetRequiredCollectable() {
    if (collectedDatas.empty()) return nullptr;
    const int count = static_cast<int>(collectedDatas.size());
    const int start = Engine::Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        CollectedData& data = collectedDatas[static_cast<std::size_t>((start + step) % count)];
        if (data.Amount() > 0) return &data;
    }
    return nullptr;
}

CollectedData* Collectables::Find(std::string_view name) {
    for (CollectedData& data : collectedDatas) {
        if (data.CollectableName() == name) return &data;
    }
    return nullptr;
}

void Collectables::Add(std::string_view name, int amount) {
    CollectedData* data = Find(name);
    if (data == nullptr) return;
    data->Subtract(amount);
    ValueChanged.Raise(*data);
}

bool Collectables::IsAllCollected() {
    for (const CollectedData& data : collectedDatas) {
        if (data.Amount() > 0) return false;
    }
    return true;
}

}  // namespace Velmora::BlockGame
