#pragma once

#include <string>
#include <utility>

namespace Velmora::BlockGame {

// One goal of a collectables level: how many of which collectable.
class RequirementCollectableData {
public:
    RequirementCollectableData(std::string collectableName_, int amount_) : collectableName(std::move(collectableName_)), amount(amount_) {}

    const std::string& CollectableName() const { return collectableName; }
    int Amount() const { return amount; }

private:
    std::string collectableName;
    int amount;
};

}  // namespace Velmora::BlockGame
