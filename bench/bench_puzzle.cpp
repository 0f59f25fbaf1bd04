#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/ManualClock.h"
#include "puzzle/board/BoardGrid.h"
#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/content/PuzzleContent.h"
#include "puzzle/dealing/FiguresHandler.h"
#include "puzzle/score/Score.h"
#include "shell/save/SaveController.h"

namespace {

using namespace Velmora::BlockGame;

// Nearly full 8 × 8 boards, top row first. On the first no figure of the dock fits, so the
// check scans every anchor of all three; the second leaves lines to complete for the search.
const std::vector<std::string> StuckBoard{"##.#####", "#.####.#", "###.####", "#.###.##", "####.###", ".######.", "##.##.##", "#.####.#"};
const std::vector<std::string> SearchBoard{"........", "........", "##.#####", "#######.", "##.##.##", "###.####", "#######.", "#.######"};

LevelFigure Figure(const std::vector<std::string>& rowsTopFirst) {
    const int height = static_cast<int>(rowsTopFirst.size());
    const int width = static_cast<int>(rowsTopFirst.front().size());
    std::vector<PointData> points;
    int active = 0;
    for (int y = 0; y < height; ++y) {
        for (char mark : rowsTopFirst[static_cast<std::size_t>(height - 1 - y)]) {
            points.emplace_back(mark == '#');
            active += mark == '#' ? 1 : 0;
        }
    }
    return LevelFigure({width, height}, std::move(points), active);
}

BoardGrid Grid(const std::vector<std::string>& rowsTopFirst) {
    BoardGrid grid(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) grid.SetOccupied(x, y, rowsTopFirst[static_cast<std::size_t>(7 - y)][static_cast<std::size_t>(x)] == '#');
    }
    return grid;
}

const std::vector<LevelFigure>& Dock() {
    static const std::vector<LevelFigure> dock{Figure({"##", "##"}), Figure({"###"}), Figure({"#..", "#..", "###"})};
    return dock;
}

// A headless runtime holding a board of real cells, as the game scene has it.
struct BoardWorld {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Runtime> runtime;
    PuzzleContent content;
    std::unique_ptr<LevelRepresentation> board;

    explicit BoardWorld(const std::vector<std::string>& rowsTopFirst) : content(LoadContent()) {
        Engine::RuntimeOptions options;
        options.clock = clock;
        options.persistentDataPath = "/tmp/stonewake-bench";
        options.contentPath = STONEWAKE_CONTENT_DIR;
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->GetSceneManager().RegisterScene("Bench", [](Engine::Scene&) {});
        runtime->Boot("Bench");
        SaveController::Init(0.0f, true);

        Engine::Object& cellTemplate = Engine::Object::Create("Cell");
        auto& cell = cellTemplate.AddComponent<LevelElementBehavior>();
        cell.spriteRenderer = Engine::Object::Create("Block", &cellTemplate.GetTransform()).AddComponent<Engine::SpriteRenderer>();
        board = std::make_unique<LevelRepresentation>(*content.levelDatabase.InfiniteLevelData());
        board->SpawnLevelElements(cellTemplate);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (rowsTopFirst[static_cast<std::size_t>(7 - y)][static_cast<std::size_t>(x)] == '#') {
                    board->Cell(x, y)->PlaceElement(nullptr, nullptr, ElementSpriteType::Red);
                }
            }
        }
    }
    ~BoardWorld() { board.reset(); }

    static PuzzleContent LoadContent() {
        Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
        return PuzzleContent::Load(loader);
    }
};

// The dock check on the mask alone: does any of three figures fit anywhere?
void BM_DockCheckMask(benchmark::State& state) {
    const BoardGrid grid = Grid(StuckBoard);
    for (auto _ : state) {
        bool fits = false;
        for (const LevelFigure& figure : Dock()) fits = fits || grid.FitsAnywhere(figure);
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(BM_DockCheckMask);

// The same check as a plain walk over a cell array, stopping at the first occupied cell: the
// yardstick for the mask check above.
void BM_DockCheckPlainLoop(benchmark::State& state) {
    bool cells[8][8];
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) cells[y][x] = StuckBoard[static_cast<std::size_t>(7 - y)][static_cast<std::size_t>(x)] == '#';
    }
    for (auto _ : state) {
        bool fits = false;
        for (const LevelFigure& figure : Dock()) {
            const Engine::Vector2Int size = figure.Size();
            for (int y = 0; y + size.y <= 8 && !fits; ++y) {
                for (int x = 0; x + size.x <= 8 && !fits; ++x) {
                    bool free = true;
                    for (int fy = 0; fy < size.y && free; ++fy) {
                        for (int fx = 0; fx < size.x && free; ++fx) free = !(figure.PointAt(fx, fy).IsActive() && cells[y + fy][x + fx]);
                    }
                    fits = free;
                }
            }
        }
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(BM_DockCheckPlainLoop);

// The dock check as the game runs it: the board's cells read into a mask for every figure.
void BM_DockCheckOnTheBoard(benchmark::State& state) {
    BoardWorld world(StuckBoard);
    for (auto _ : state) {
        bool fits = false;
        for (const LevelFigure& figure : Dock()) fits = fits || world.board->GetSimplifiedLevelMatrix().FitsAnywhere(figure);
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(BM_DockCheckOnTheBoard);

// One deal of three slots, every slot searching for a perfect figure over the shipped figures,
// all of them unlocked.
void BM_DealWithPerfectSearch(benchmark::State& state) {
    BoardWorld world(SearchBoard);
    std::vector<const LevelFigure*> figures;
    for (const LevelFigure& figure : world.content.levelDatabase.Figures()) figures.push_back(&figure);
    Score::Init(world.content.scoreData);
    Score::Add(100000);
    FiguresHandler handler(figures);
    handler.OnLevelLoaded(10, *world.board);
    Engine::Random::InitState(3);
    state.counters["pool"] = static_cast<double>(handler.AvailableFigures().size());
    for (auto _ : state) benchmark::DoNotOptimize(handler.GetPerfectFigures(3));
}
BENCHMARK(BM_DealWithPerfectSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
