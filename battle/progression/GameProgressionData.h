#pragma once

#include <string_view>

#include "shell/save/ISaveObject.h"

namespace Velmora::Progression {

// The chapter and battle to be played next (from 0), kept in the save store.
struct GameProgressionData : BlockGame::ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.Progression.GameProgressionData";

    int MaxChapterIndex = 0;
    int MaxBattleIndex = 0;

    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("MaxChapterIndex", MaxChapterIndex);
        v("MaxBattleIndex", MaxBattleIndex);
    }
};

}  // namespace Velmora::Progression
