#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "puzzle/board/BoardGrid.h"
#include "puzzle/dealing/DockSpawnSettings.h"
#include "puzzle/figures/LevelFigure.h"

namespace Velmora::BlockGame {

class DifficultyPreset;
class LevelData;
class LevelRepresentation;

// Chooses the figures of every new dock. It keeps a pool of the figures the level index and the
// current score unlock; each slot gets either a random pool figure or, with the chance of the
// level's first reached difficulty tier, a perfect figure: the pool figure and anchor whose
// placement puts the most of its own cells on completed lines. It searches a copy of the board
// and never changes the board. Dealt figures are clones. Main thread.
class FiguresHandler {
public:
    struct PerfectFigure {
        const LevelFigure* Figure;
        int Weight;
        Engine::Vector2Int Position;
    };

    // The authored figures must outlive the handler (they belong to the level database).
    explicit FiguresHandler(std::vector<const LevelFigure*> figures);

    // Keeps the board (which must outlive its use here) and prepares the pool for the level.
    void OnLevelLoaded(int levelIndex, const LevelRepresentation& board);
    // The deal of a normal dock; empty (and logged) when the pool is empty or no level is loaded.
    std::vector<std::shared_ptr<LevelFigure>> GetRandomFigures(int count);
    // The same, searching a perfect figure for every slot without the chance test.
    std::vector<std::shared_ptr<LevelFigure>> GetPerfectFigures(int count);

    void RecalculateAvailableFigures();
    // Whether this slot searches: decided by the first tier, in ascending target order, whose
    // target the score has reached (a fresh random draw per call).
    bool PerfectPlacementChance() const;
    // The best placement over the pool on the grid, skipping the figures already chosen.
    std::optional<PerfectFigure> FindPerfectFigure(const BoardGrid& grid, const std::vector<const LevelFigure*>& skip);
    static int EvaluateFigurePlacement(const LevelFigure& figure, const BoardGrid& grid, Engine::Vector2Int anchor);

    const std::vector<const LevelFigure*>& AvailableFigures() const { return availableFigures; }
    const std::vector<const LevelFigure*>& Figures() const { return figures; }

private:
    enum class DealKind { Chance, AlwaysSearch };

    std::vector<std::shared_ptr<LevelFigure>> Deal(int count, DealKind kind);

    std::vector<const LevelFigure*> allFigures;
    std::vector<const LevelFigure*> figures;
    const LevelRepresentation* levelRepresentation = nullptr;
    const DifficultyPreset* difficultyPreset = nullptr;
    std::optional<std::vector<DockSpawnSettings>> difficultySpawnSettings;
    std::vector<const LevelFigure*> availableFigures;
    int nextFigureScore = -1;
    // Reused by every search so a deal allocates once.
    std::vector<PerfectFigure> bestCandidates;
};

}  // namespace Velmora::BlockGame
