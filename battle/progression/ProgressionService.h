#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/progression/GameProgression.h"
#include "battle/progression/GameProgressionData.h"
#include "shell/singletons/Singleton.h"

namespace Velmora::Progression {

// Which battle of the progression asset comes next, over the saved GameProgressionData. Only a
// won battle advances it. Main thread only.
class ProgressionService : public Singleton<ProgressionService> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Progression.ProgressionService";

    // Authored with the scene; outlives every battle.
    std::shared_ptr<const GameProgression> Progression;

    void Init();
    // Null before the save store is loaded.
    static GameProgressionData* GetSavedProgressionData();
    // The saved battle's wave entries; throws std::out_of_range for a saved battle outside its
    // chapter (and std::logic_error without an asset or record).
    const std::vector<GameProgression::Wave>& GetWavesForCurrentProgression();
    // Next battle of the chapter, or the first of the next chapter; the last battle of the last
    // chapter starts that chapter again. A saved index outside the asset is logged and kept.
    void UpdateGameProgressionPostWin();
    static void SaveProgressionData();

protected:
    void OnCreated() override;

private:
    struct State;
    static State& CurrentState();
};

}  // namespace Velmora::Progression
