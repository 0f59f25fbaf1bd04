/*
 * Resolves a chapter and battle index to a wave list, returned by reference into AllChapters, so
 * it is valid only while the asset lives unchanged.
 */
#include "battle/progression/GameProgression.h"

#include <stdexcept>

namespace Velmora::Progression {

const std::vector<GameProgression::Wave>& GameProgression::GetWaveData(int chapterIndex, int battleIndex) const {
    const int chapterCount = static_cast<int>(AllChapters.size());
    // With three chapters, 7 or -1 becomes 2; with none it becomes -1, which skips the lookup and
    // reaches the throw.
    if (chapterIndex < 0 || chapterIndex >= chapterCount) chapterIndex = chapterCount - 1;
    if (chapterIndex >= 0) {
        const auto& battles = AllChapters[static_cast<std::size_t>(chapterIndex)].Battles;
        if (battleIndex >= 0 && battleIndex < static_cast<int>(battles.size())) return battles[static_cast<std::size_t>(battleIndex)].Waves;
    }
    throw std::out_of_range("Invalid battle index (Parameter 'battleIndex')");
}

}  // namespace Velmora::Progression
