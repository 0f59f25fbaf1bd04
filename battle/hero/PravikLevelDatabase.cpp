/*
 * Maps a one-based level to its row, so level 1 reads index 0; the pointer lives no longer than
 * the table.
 */
#include "battle/hero/PravikLevelDatabase.h"

#include "engine/log/Log.h"

namespace Velmora::Battle {

const LevelItem* PravikLevelDatabase::GetLevel(int level) const {
    if (level >= 1 && level <= static_cast<int>(levels.size())) return &levels[static_cast<std::size_t>(level - 1)];
    Engine::Log::Error("Requested level index is out of range!");
    return nullptr;
}

}  // namespace Velmora::Battle
