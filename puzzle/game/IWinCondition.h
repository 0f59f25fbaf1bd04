#pragma once

namespace Velmora::BlockGame {

// The goal of the running level: the HUD's target-score or collectables panel, or the battle's
// wave manager. The board holds at most one.
class IWinCondition {
public:
    virtual ~IWinCondition() = default;
    virtual bool IsWinConditionMet() = 0;
};

}  // namespace Velmora::BlockGame
