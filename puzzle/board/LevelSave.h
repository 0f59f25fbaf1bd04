#pragma once

#include <string_view>

#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// The furthest unlocked adventure level (0-based), stored under "level".
struct LevelSave : ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.LevelSave";
    static constexpr std::string_view Key = "level";

    int MaxReachedLevelIndex = 0;

    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("MaxReachedLevelIndex", MaxReachedLevelIndex);
    }
};

}  // namespace Velmora::BlockGame
