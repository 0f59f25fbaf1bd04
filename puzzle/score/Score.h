#pragma once

#include <string_view>

#include "engine/events/Event.h"
#include "puzzle/score/ScoreData.h"
#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// The score of the running game (it belongs to the "Game" scene's state, so every load of the
// scene starts from 0) and the saved best score. Main thread only.
class Score {
public:
    // The best score, stored under "score".
    struct Save : ISaveObject {
        static constexpr std::string_view TypeFullName = "Velmora.BlockGame.Score.Save";
        static constexpr std::string_view Key = "score";

        int HighScore = 0;
        // A new best is waiting to be celebrated.
        bool IsHighScoreReached = false;

        void Flush() override {}
        template <class V>
        void VisitFields(V& v) {
            v("HighScore", HighScore);
            v("IsHighScoreReached", IsHighScoreReached);
        }
    };

    Score() = delete;

    // Raised with the difference just added.
    static inline Engine::Event<int> ValueChanged;

    // The data must outlive the game (it belongs to the game settings).
    static void Init(const ScoreData& data);
    // Adds in every mode (IsActive only gates line scores), keeps the best score, then lets a
    // target-score level complete.
    static void Add(int difference);
    static void OnHighscorePopupDisaplyed();

    static int Value();
    // Whether line scores count in this level.
    static bool IsActive();
    static void SetIsActive(bool active);
    // Null before Init.
    static const ScoreData* Data();
    static int HighScore();
    static bool IsHighscoreReached();
};

}  // namespace Velmora::BlockGame
