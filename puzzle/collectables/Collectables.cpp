#include "puzzle/collectables/Collectables.h"

#include <cmath>

#include "engine/core/SceneState.h"
#include "engine/random/Random.h"
#include "puzzle/levels/LevelDatabase.h"

namespace Velmora::BlockGame {

namespace {

// The collectables' part of the scene's state.
struct CollectablesState {
    bool isActive = false;
    float fillPercent = 0.0f;
    float spawnChance = 0.0f;
    int pickedCollectableIndex = 0;
    std::vector<CollectedData> collectedDatas;
};

CollectablesState& State() { return Engine::SceneState<CollectablesState>(); }

}  // namespace

// A new game: a fresh part, whatever the last one held.
void Collectables::Init() { State() = {}; }

bool Collectables::IsActive() { return State().isActive; }
void Collectables::OnCollectableBlockPicked() { ++State().pickedCollectableIndex; }
void Collectables::OnCollectingFinished() { State().pickedCollectableIndex = 0; }
int Collectables::PickedCollectableIndex() { return State().pickedCollectableIndex; }
const std::vector<CollectedData>& Collectables::CollectedDatas() { return State().collectedDatas; }

void Collectables::SetBlocksPercent(float fillPercent, float spawnChance) {
    CollectablesState& state = State();
    state.fillPercent = fillPercent;
    state.spawnChance = spawnChance;
}

void Collectables::SetTargetCollectables(const std::vector<RequirementCollectableData>& requirements, const LevelDatabase* database) {
    CollectablesState& state = State();
    state.isActive = true;
    std::vector<CollectedData>& collectedDatas = state.collectedDatas;
    collectedDatas.clear();
    collectedDatas.reserve(requirements.size());
    for (const RequirementCollectableData& requirement : requirements) {
        collectedDatas.emplace_back(requirement.CollectableName(), requirement.Amount(),
                                    database != nullptr ? database->GetCollectableObjectData(requirement.CollectableName()) : nullptr);
    }
}

int Collectables::GetCollectablesBlocksAmount(int activePoints) {
    const CollectablesState& state = State();
    if (Engine::Random::Value() > state.spawnChance) return 0;
    // Halves go to the even integer under the default rounding mode.
    return static_cast<int>(std::nearbyint(state.fillPercent * static_cast<float>(activePoints)));
}

CollectedData* Collectables::GetRequiredCollectable() {
    std::vector<CollectedData>& collectedDatas = State().collectedDatas;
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
    for (CollectedData& data : State().collectedDatas) {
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
    for (const CollectedData& data : State().collectedDatas) {
        if (data.Amount() > 0) return false;
    }
    return true;
}

}  // namespace Velmora::BlockGame
