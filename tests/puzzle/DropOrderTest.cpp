/*
 * Pins the order of the visible steps in one drop. DropJournal subscribes to the collectable,
 * combo, turn and score events, and the world's dragged figure and slot write to the same journal,
 * so one list shows the order across all of them. The tests set up a 3 × 3 board and a dock, clear
 * the journal, drop a single and compare the lines. The last test also deals a new dock from
 * inside the turn event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/collectables/Collectables.h"
#include "puzzle/game/GameplayEvents.h"
#include "puzzle/score/Score.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace {

using namespace Stonewake::Testing;
using Events = ::Velmora::BlockGame::Velmora::GameplayEvents;
using TurnData = Events::TurnData;

// Writes every step of a drop that an outsider can see into the world's journal.
struct DropJournal {
    // The callbacks hold this and the key is its address, so the journal must stay where it was
    // built. The world must outlive it, which the tests ensure by declaring the world first.
    explicit DropJournal(PuzzleWorld& world_) : world(world_) {
        world.dragged->journal = &world.journal;
        Collectables::ValueChanged.Subscribe(Key(), [this](CollectedData& data) {
            // The dock count in the note shows whether the placed figure has already left the
            // dock: 3 before, 2 after.
            Note("collected " + data.CollectableName() + ", dock holds " + std::to_string(LevelDockBehavior::CurrentElementsAmount()));
        });
        ComboManager::AmountChanged.Subscribe(Key(), [this](int amount) { Note("combo now " + std::to_string(amount)); });
        Events::OnTurnEnded.Subscribe(Key(), [this](const TurnData& turn) {
            Note("turn ended: " + std::to_string(turn.NumberOfLinesCleared) + " lines, dock holds " +
                 std::to_string(LevelDockBehavior::CurrentElementsAmount()) + ", board " + (world.Board() == empty ? "clear" : "not clear"));
            if (dealInsideTurn) {
                // Runs inside the turn event, so the dock is refilled while the drop that caused
                // it is still under way.
                world.dock->ResetFigures();
                Note("battle dealt");
            }
        });
        Score::ValueChanged.Subscribe(Key(), [this](int added) { Note("score +" + std::to_string(added)); });
    }
    ~DropJournal() {
        Collectables::ValueChanged.Unsubscribe(Key());
        ComboManager::AmountChanged.Unsubscribe(Key());
        Events::OnTurnEnded.Unsubscribe(Key());
        Score::ValueChanged.Unsubscribe(Key());
    }
    Engine::SubscriberKey Key() const { return Engine::SubscriberKey::Of(this); }
    void Note(std::string line) { world.journal.push_back(std::move(line)); }

    PuzzleWorld& world;
    // Matches only a 3 × 3 board, the size of the level in CollectablesWorld().
    std::vector<std::string> empty{"...", "...", "..."};
    bool dealInsideTurn = false;
};

PuzzleWorld CollectablesWorld() {
    std::vector<AdventureModeLevelData> levels;
    // The goal of five gems keeps the level from being won by the one gem collected here.
    levels.push_back(CollectLevel({{"gem", 5}}, {3, 3}));
    std::vector<LevelFigure> figures;
    // The database holds just a single, so whatever is dealt from it fits on any free cell.
    figures.push_back(MakeFigure({"#"}));
    return PuzzleWorld(MakeDatabase(std::move(levels), std::move(figures)));
}

TEST(DropOrder, FollowsTheTurnThenTheSlotThenTheDockCheckThenTheScore) {
    PuzzleWorld world = CollectablesWorld();
    world.LoadAdventure(0);
    // The last string is row 0, so the drop at (2, 0) fills it and the whole board becomes clear.
    world.Fill({"...", "...", "*#."});
    // After the single is placed, the dock holds two bars that fit nowhere on a 3 × 3 board.
    world.Deal({SharedFigure({"#"}), SharedFigure({"####"}), SharedFigure({"####"})});
    world.journal.clear();
    DropJournal journal(world);

    ASSERT_TRUE(world.PickAndDrop(0, {2, 0}));

    const std::vector<std::string> expected{
        "collected gem, dock holds 3",
        "turn ended: 1 lines, dock holds 2, board clear",
        "slot told: placed",
        // The dock check found no fitting figure: the stuck-board end releases the held figure.
        "figure disabled",
        "score +1",
    };
    EXPECT_EQ(world.journal, expected);
    // The stuck end still comes with an empty board, because the two bars are four cells wide.
    EXPECT_EQ(world.Playing(world.Clips().levelFail), 1);
}

TEST(DropOrder, TheComboCountdownRunsBeforeTheTurnIsReported) {
    PuzzleWorld world = CollectablesWorld();
    world.LoadAdventure(0);
    DropJournal journal(world);
    // A fresh combo ends at the fourth placement without a line (3 steps + 1).
    const std::vector<Engine::Vector2Int> cells{{0, 0}, {1, 1}, {2, 2}, {0, 2}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A new deal each time keeps a single in slot 0 and two figures in the dock after the
        // drop. Clearing the journal after it leaves just the notes of the last placement.
        world.Deal({SharedFigure({"#"}), SharedFigure({"#"}), SharedFigure({"#"})});
        world.journal.clear();
        ASSERT_TRUE(world.PickAndDrop(0, cells[i]));
    }
    const std::vector<std::string> expected{
        "combo now 0",
        "turn ended: 0 lines, dock holds 2, board not clear",
        "slot told: placed",
        "score +1",
    };
    EXPECT_EQ(world.journal, expected);
}

TEST(DropOrder, ADealInsideTheTurnIsCheckedByTheDropsOwnCheck) {
    PuzzleWorld world = CollectablesWorld();
    world.LoadAdventure(0);
    world.Fill({"...", "...", "##."});
    world.Deal({SharedFigure({"#"}), SharedFigure({"####"}), SharedFigure({"####"})});
    world.journal.clear();
    DropJournal journal(world);
    journal.dealInsideTurn = true;

    ASSERT_TRUE(world.PickAndDrop(0, {2, 0}));

    // The battle's deal brought fitting singles: the drop's check finds them, no stuck end.
    EXPECT_EQ(world.dragged->disables, 0);
    EXPECT_EQ(world.Playing(world.Clips().levelFail), 0);
    const auto turn = std::find(world.journal.begin(), world.journal.end(), "battle dealt");
    ASSERT_NE(turn, world.journal.end());
    // The slot is told about the placement after it has received its new figure. It must not drop
    // that figure, so the dock stays full and slot 0 stays active.
    EXPECT_EQ(*(turn + 1), "slot told: placed");
    EXPECT_EQ(LevelDockBehavior::CurrentElementsAmount(), PuzzleWorld::SlotCount);
    EXPECT_TRUE(world.Slot(0).IsActive());
}

}  // namespace
