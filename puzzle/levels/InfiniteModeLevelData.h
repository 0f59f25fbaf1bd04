#pragma once

#include "puzzle/board/LevelData.h"

namespace Velmora::BlockGame {

// The classic endless level.
class InfiniteModeLevelData : public LevelData {
public:
    using LevelData::LevelData;
};

}  // namespace Velmora::BlockGame
