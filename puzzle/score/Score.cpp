#include "puzzle/score/Score.h"

#include "puzzle/turn/LevelController.h"
#include "shell/save/SaveController.h"

namespace Velmora::BlockGame {

void Score::Init(const ScoreData& data_) {
    data = &data_;
    save = SaveController::GetSaveObject<Save>(Save::Key);
    value = 0;
    isActive = true;
}

void Score::Add(int difference) {
    value += difference;
    if (save != nullptr && value > save->HighScore) {
        save->HighScore = value;
        save->IsHighScoreReached = true;
        SaveController::MarkAsSaveIsRequired();
    }
    ValueChanged.Raise(difference);
    LevelController::CheckWinCondition();
}

void Score::OnHighscorePopupDisaplyed() {
    if (save == nullptr) return;
    save->IsHighScoreReached = false;
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Velmora::BlockGame
