/*
 * Joins the progression asset to the saved chapter and battle: the saved pair selects the waves to
 * play, and a win moves the pair on and saves it. The record pointer is cached in a State obtained
 * from the current runtime. Init fills it, and GetSavedProgressionData fills it later if it is
 * still null.
 */
#include "battle/progression/ProgressionService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "foundation/logging/Debug.h"
#include "shell/save/SaveController.h"

namespace Velmora::Progression {

using BlockGame::SaveController;

// The saved record lives as long as the runtime's save store.
struct ProgressionService::State {
    explicit State(Engine::Runtime&) {}
    // Borrowed from SaveController and not deleted here.
    GameProgressionData* gameProgressionData = nullptr;
};

ProgressionService::State& ProgressionService::CurrentState() { return Engine::Runtime::Current().GetService<State>(); }

void ProgressionService::OnCreated() {
    Singleton<ProgressionService>::OnCreated();
    Init();
}

void ProgressionService::Init() { CurrentState().gameProgressionData = SaveController::GetSaveObject<GameProgressionData>(); }

GameProgressionData* ProgressionService::GetSavedProgressionData() {
    State& state = CurrentState();
    // A null result is not final: each call asks again until the save store hands out a record.
    if (state.gameProgressionData == nullptr) state.gameProgressionData = SaveController::GetSaveObject<GameProgressionData>();
    return state.gameProgressionData;
}

const std::vector<GameProgression::Wave>& ProgressionService::GetWavesForCurrentProgression() {
    GameProgressionData* data = GetSavedProgressionData();
    Velmora::Debug::LogFormat("gameProgression = {}, saveData = {}", Progression ? "set" : "missing", data ? "set" : "missing");
    // Both are dereferenced below; the log line above tells which one is missing.
    if (!Progression || data == nullptr) throw std::logic_error("[ProgressionService]: no progression asset or saved progression");
    return Progression->GetWaveData(data->MaxChapterIndex, data->MaxBattleIndex);
}

void ProgressionService::UpdateGameProgressionPostWin() {
    GameProgressionData* data = GetSavedProgressionData();
    if (!Progression || data == nullptr) return;
    const int chapters = static_cast<int>(Progression->AllChapters.size());
    const int chapter = data->MaxChapterIndex;
    // Stricter than GetWaveData, which falls back to the last chapter: here the record stays as it
    // is and nothing is saved. An asset without chapters also ends here, since 0 >= 0.
    if (chapter < 0 || chapter >= chapters) {
        Velmora::Debug::Log("Invalid chapter index");
        return;
    }
    const int battle = data->MaxBattleIndex;
    const int battles = static_cast<int>(Progression->AllChapters[static_cast<std::size_t>(chapter)].Battles.size());
    if (battle < 0 || battle >= battles) {
        Velmora::Debug::Log("Invalid battle index");
        return;
    }
    // With two chapters of three battles, chapter 0 battle 2 leads to chapter 1 battle 0. Chapter
    // 1 battle 2 leads there too, because the chapter is capped at the last index.
    if (battle + 1 == battles) {
        data->MaxChapterIndex = std::min(chapter + 1, chapters - 1);
        data->MaxBattleIndex = 0;
    } else {
        data->MaxBattleIndex = std::min(battle + 1, battles - 1);
    }
    // Saving comes after both indices are set, so the stored pair belongs together.
    SaveController::Save();
    Velmora::Debug::LogFormat("Progression updated: Chapter {}, Battle {}", data->MaxChapterIndex, data->MaxBattleIndex);
}

void ProgressionService::SaveProgressionData() { SaveController::Save(); }

}  // namespace Velmora::Progression
