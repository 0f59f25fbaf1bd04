#include "puzzle/score/Score.h"

#include "engine/core/SceneState.h"
#include "puzzle/turn/LevelController.h"
#include "shell/save/SaveController.h"

namespace Velmora::BlockGame {

namespace {

// The score's part of the scene's state.
struct ScoreState {
    int value = 0;
    bool isActive = true;
    const ScoreData* data = nullptr;
    // Owned by the save store of the running engine.
    Score::Save* save = nullptr;
};

ScoreState& State() { return Engine::SceneState<ScoreState>(); }

}  // namespace

void Score::Init(const ScoreData& data) {
    // A new game: a fresh part, whatever the last one held.
    State() = ScoreState{.data = &data, .save = SaveController::GetSaveObject<Save>(Save::Key)};
}

void Score::Add(int difference) {
    ScoreState& state = State();
    state.value += difference;
    if (state.save != nullptr && state.value > state.save->HighScore) {
        state.save->HighScore = state.value;
        state.save->IsHighScoreReached = true;
        SaveController::MarkAsSaveIsRequired();
    }
    ValueChanged.Raise(difference);
    LevelController::CheckWinCondition();
}

void Score::OnHighscorePopupDisaplyed() {
    Save* save = State().save;
    if (save == nullptr) return;
    save->IsHighScoreReached = false;
    SaveController::MarkAsSaveIsRequired();
}

int Score::Value() { return State().value; }
bool Score::IsActive() { return State().isActive; }
void Score::SetIsActive(bool active) { State().isActive = active; }
const ScoreData* Score::Data() { return State().data; }

int Score::HighScore() {
    const Save* save = State().save;
    return save != nullptr ? save->HighScore : 0;
}

bool Score::IsHighscoreReached() {
    const Save* save = State().save;
    return save != nullptr && save->IsHighScoreReached;
}

}  // namespace Velmora::BlockGame
