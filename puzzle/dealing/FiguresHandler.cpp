#include "puzzle/dealing/FiguresHandler.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "foundation/collections/IListExtensions.h"
#include "foundation/logging/Debug.h"
#include "puzzle/board/LevelData.h"
#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/dealing/DifficultyPreset.h"
#include "puzzle/score/Score.h"

namespace Velmora::BlockGame {

namespace {
constexpr int PlacementBaseWeight = 3;
constexpr int WeightPerCompletingPoint = 10;

// Dealing draws from the engine's global generator, so a fixed seed fixes every deal.
template <class T>
void Shuffle(std::vector<T>& items) {
    Core::IListExtensions::Shuffle(items, [](int bound) { return Engine::Random::Range(0, bound); });
}
}  // namespace

FiguresHandler::FiguresHandler(std::vector<const LevelFigure*> figures_) : allFigures(figures_), figures(std::move(figures_)) {}

void FiguresHandler::OnLevelLoaded(int levelIndex, const LevelRepresentation& board) {
    levelRepresentation = &board;
    const BlockGame::LevelData& level = board.LevelData();
    difficultyPreset = level.DifficultyPreset();
    difficultySpawnSettings.reset();
    if (difficultyPreset != nullptr) {
        difficultySpawnSettings = difficultyPreset->DockSpawnSettings();
        std::stable_sort(difficultySpawnSettings->begin(), difficultySpawnSettings->end(),
                         [](const DockSpawnSettings& a, const DockSpawnSettings& b) { return a.TargetScore() < b.TargetScore(); });
    }
    // Filtered from every figure, so that loading another level on the same handler starts over.
    const Engine::Vector2Int size = level.Size();
    figures.clear();
    for (const LevelFigure* figure : allFigures) {
        if (figure->MinimumLevel() <= levelIndex && figure->Size().x <= size.x && figure->Size().y <= size.y) figures.push_back(figure);
    }
    std::stable_sort(figures.begin(), figures.end(), [](const LevelFigure* a, const LevelFigure* b) { return a->MinimumScore() < b->MinimumScore(); });
    nextFigureScore = -1;
    RecalculateAvailableFigures();
}

void FiguresHandler::RecalculateAvailableFigures() {
    const int score = Score::Value();
    if (score >= nextFigureScore) {
        availableFigures.clear();
        nextFigureScore = std::numeric_limits<int>::max();
        for (const LevelFigure* figure : figures) {
            if (figure->MinimumScore() > score) {
                nextFigureScore = figure->MinimumScore();
                break;
            }
            availableFigures.push_back(figure);
        }
    }
    Shuffle(availableFigures);
}

bool FiguresHandler::PerfectPlacementChance() const {
    if (!difficultySpawnSettings || difficultySpawnSettings->empty()) return false;
    const int score = Score::Value();
    for (const DockSpawnSettings& tier : *difficultySpawnSettings) {
        if (tier.TargetScore() <= score) return tier.PerfectPlacementChance() >= Engine::Random::Value();
    }
    return false;
}

int FiguresHandler::EvaluateFigurePlacement(const LevelFigure& figure, const BoardGrid& grid, Engine::Vector2Int anchor) {
    if (!grid.Fits(figure, anchor)) return -1;
    return figure.DefaultWeight() + PlacementBaseWeight + WeightPerCompletingPoint * grid.CountPointsOnCompletedLines(figure, anchor);
}

std::optional<FiguresHandler::PerfectFigure> FiguresHandler::FindPerfectFigure(const BoardGrid& grid,
                                                                               const std::vector<const LevelFigure*>& skip) {
    // A uniform choice among the best candidates is what shuffling every candidate and taking
    // the first best one gives, without shuffling them all.
    bestCandidates.clear();
    int bestWeight = 0;
    for (const LevelFigure* figure : availableFigures) {
        if (std::find(skip.begin(), skip.end(), figure) != skip.end()) continue;
        // Anchors that do not fit weigh -1 and are never candidates, so only fitting ones are
        // weighed, in the same order as a walk over every anchor.
        grid.ForEachAnchorThatFits(*figure, [&](Engine::Vector2Int anchor) {
            const int weight = EvaluateFigurePlacement(*figure, grid, anchor);
            // Only placements weighing more than 1 are candidates.
            if (weight <= 1 || weight < bestWeight) return;
            if (weight > bestWeight) {
                bestCandidates.clear();
                bestWeight = weight;
            }
            bestCandidates.push_back({figure, weight, anchor});
        });
    }
    if (bestCandidates.empty()) return std::nullopt;
    return bestCandidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(bestCandidates.size())))];
}

std::vector<std::shared_ptr<LevelFigure>> FiguresHandler::Deal(int count, DealKind kind) {
    RecalculateAvailableFigures();
    if (levelRepresentation == nullptr || availableFigures.empty()) {
        Debug::LogError("[FiguresHandler]: no figure can be dealt (no level loaded, or no figure is unlocked for it)");
        return {};
    }
    BoardGrid grid = levelRepresentation->GetSimplifiedLevelMatrix();
    std::vector<const LevelFigure*> chosen(static_cast<std::size_t>(std::max(count, 0)), nullptr);
    for (const LevelFigure*& slot : chosen) {
        const bool search = kind == DealKind::AlwaysSearch || PerfectPlacementChance();
        if (search) {
            if (const auto perfect = FindPerfectFigure(grid, chosen)) {
                slot = perfect->Figure;
                grid.Mark(*perfect->Figure, perfect->Position, true);
                continue;
            }
        }
        slot = availableFigures[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(availableFigures.size())))];
    }
    Shuffle(chosen);
    std::vector<std::shared_ptr<LevelFigure>> dealt;
    dealt.reserve(chosen.size());
    for (const LevelFigure* figure : chosen) dealt.push_back(figure->Clone());
    return dealt;
}

std::vector<std::shared_ptr<LevelFigure>> FiguresHandler::GetRandomFigures(int count) { return Deal(count, DealKind::Chance); }

std::vector<std::shared_ptr<LevelFigure>> FiguresHandler::GetPerfectFigures(int count) { return Deal(count, DealKind::AlwaysSearch); }

}  // namespace Velmora::BlockGame
