#pragma once

#include <memory>
#include <utility>

#include "puzzle/board/ISpecialBlockBehavior.h"

namespace Velmora::BlockGame {

// One point of a figure's box: a block of the figure or a hole, plus what the block carries
// (run-time only, never authored).
class PointData {
public:
    explicit PointData(bool isActive_ = false) : isActive(isActive_) {}

    bool IsActive() const { return isActive; }
    const std::shared_ptr<ISpecialBlockBehavior>& SpecialBlockBehavior() const { return specialBlockBehavior; }
    void SetSpecialBehavior(std::shared_ptr<ISpecialBlockBehavior> behavior) { specialBlockBehavior = std::move(behavior); }

private:
    bool isActive;
    std::shared_ptr<ISpecialBlockBehavior> specialBlockBehavior;
};

}  // namespace Velmora::BlockGame
