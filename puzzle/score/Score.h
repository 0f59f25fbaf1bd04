#pragma once

#include <string_view>

#include "engine/events/Event.h"
#include "puzzle/score/ScoreData.h"
#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// The score of the running game (reset by Init at every "Game" scene start) and the saved best
// score. Main thread only.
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

    static int Value() { return value; }
    // Whether line scores count in this level.
    static bool IsActive() { return isActive; }
    static void SetIsActive(bool active) { isActive = active; }
    // Null before Init.
    static const ScoreData* Data() { return data; }
    static int HighScore() { return save != nullptr ? save->HighScore : 0; }
    static bool IsHighscoreReached() { return save != nullptr && save->IsHighScoreReached; }

private:
    static inline int value = 0;
    static inline bool isActive = true;
    static inline const ScoreData* data = nullptr;
    // Owned by the save store of the running engine.
    static inline Save* save = nullptr;
};

}  // namespace Velmora::BlockGame
