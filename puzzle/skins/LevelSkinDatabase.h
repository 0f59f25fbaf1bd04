#pragma once

#include "puzzle/skins/LevelSkinData.h"
#include "shell/skins/GenericSkinDatabase.h"

namespace Velmora::BlockGame {

// The board skins; the selected entry is the board skin of a game.
class LevelSkinDatabase : public GenericSkinDatabase<LevelSkinData> {
public:
    using GenericSkinDatabase<LevelSkinData>::GenericSkinDatabase;
};

}  // namespace Velmora::BlockGame
