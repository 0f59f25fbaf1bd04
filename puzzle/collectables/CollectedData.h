#pragma once

#include <string>
#include <utility>

namespace Velmora::BlockGame {

class CollectableData;

// One requirement of the running collectables level and how many are still missing (it may
// fall below 0 when more are picked than needed).
class CollectedData {
public:
    CollectedData(std::string collectableName_, int requiredAmount_, const BlockGame::CollectableData* collectableData_)
        : collectableName(std::move(collectableName_)), requiredAmount(requiredAmount_), collectableData(collectableData_), amount(requiredAmount_) {}

    const std::string& CollectableName() const { return collectableName; }
    int RequiredAmount() const { return requiredAmount; }
    // The level database's entry of that id; null when the database has none.
    const BlockGame::CollectableData* CollectableData() const { return collectableData; }
    int Amount() const { return amount; }
    void Subtract(int picked) { amount -= picked; }

private:
    std::string collectableName;
    int requiredAmount;
    const BlockGame::CollectableData* collectableData;
    int amount;
};

}  // namespace Velmora::BlockGame
