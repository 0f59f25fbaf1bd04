#pragma once

#include <string>
#include <vector>

#include "battle/character/CharacterStats.h"
#include "battle/enemies/Enemy.h"
#include "engine/core/Ref.h"

namespace Velmora::Progression {

// The authored battles: chapters hold battles, battles hold wave entries. Read-only content.
class GameProgression {
public:
    // An entry of Count consecutive waves of 1, 2, … Count enemies made from the template.
    struct Wave {
        Engine::Ref<Battle::Enemy> EnemyTemplate;
        // The authored enemy kind, from which the battle scene makes the template.
        std::string EnemyKind;
        float Xp = 0.0f;
        int Count = 0;
        Character::CharacterStatsPrimitive enemyStats;
    };
    struct Battle {
        std::vector<Wave> Waves;
    };
    struct Chapters {
        std::vector<Battle> Battles;
    };

    std::vector<Chapters> AllChapters;

    // A chapter index outside the asset reads the last chapter; a battle index outside that
    // chapter throws std::out_of_range ("Invalid battle index").
    const std::vector<Wave>& GetWaveData(int chapterIndex, int battleIndex) const;
};

}  // namespace Velmora::Progression
