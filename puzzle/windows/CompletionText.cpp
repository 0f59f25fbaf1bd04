#include "puzzle/windows/CompletionText.h"

#include <algorithm>

#include "foundation/strings/StringUtils.h"

namespace Velmora::BlockGame {

LostBattleCompletion LostBattleCompletion::From(int currentWave, int totalWaves) {
    LostBattleCompletion completion;
    // The wave in progress when the battle was lost does not count.
    completion.wavesReached = std::max(0, currentWave - 1);
    if (totalWaves > 0) completion.ratio = std::clamp(static_cast<float>(completion.wavesReached) / static_cast<float>(totalWaves), 0.0f, 1.0f);
    completion.percentText = Core::StringUtils::FormatNumber(completion.ratio * 100.0f, "0.00") + "%";
    return completion;
}

std::string WorldText(int levelIndex) { return "World " + std::to_string(levelIndex + 1); }

}  // namespace Velmora::BlockGame
