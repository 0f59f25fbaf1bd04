#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2Int.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "puzzle/drag/IFloatingFigure.h"
#include "puzzle/figures/LevelFigure.h"
#include "puzzle/game/ElementSpriteType.h"
#include "puzzle/game/IWinCondition.h"
#include "puzzle/levels/CollectableData.h"
#include "puzzle/levels/LevelDatabase.h"
#include "puzzle/score/ComboManager.h"
#include "puzzle/score/ScoreData.h"
#include "puzzle/skins/LevelSkinDatabase.h"
#include "puzzle/turn/LevelController.h"
#include "shell/audio/AudioClips.h"
#include "shell/skins/SkinController.h"
#include "tests/support/HeadlessPlayer.h"

namespace Stonewake::Testing {

using namespace Velmora::BlockGame;

// A figure drawn as text rows, top row first: '#' a block, '.' a hole.
LevelFigure MakeFigure(const std::vector<std::string>& rowsTopFirst, int minimumScore = 0, int minimumLevel = 0, int defaultWeight = 1);
std::shared_ptr<LevelFigure> SharedFigure(const std::vector<std::string>& rowsTopFirst);

// Stands in for the drag component: picks through the slots and drops through the game's own
// release (drop, place, slot callback, placed check and score).
struct FakeFloatingFigure : Engine::Component, IFloatingFigure {
    int inits = 0;
    int disables = 0;
    Engine::Vector2 size{};
    bool selected = false;
    std::shared_ptr<LevelFigure> figure;
    ElementSpriteType color = ElementSpriteType::Red;
    PlacementCallback callback;
    std::vector<std::string>* journal = nullptr;

    void Init() override { ++inits; }
    void Disable() override;
    void SetSize(Engine::Vector2 value) override { size = value; }
    void SetBoard(const LevelRepresentation* /*board*/) override {}
    bool IsSelected() const override { return selected; }
    bool TrySelect(std::shared_ptr<LevelFigure> picked, ElementSpriteType pickedColor, PlacementCallback placed) override;
    void Unselect(bool placed);
    // Releases the held figure over the anchor.
    bool Drop(Engine::Vector2Int anchor);
};

// A goal the tests install directly (the HUD panels are the real ones).
struct TestGoal : Engine::Component, IWinCondition {
    bool met = false;
    bool (*check)() = nullptr;
    bool IsWinConditionMet() override { return check != nullptr ? check() : met; }
};

// Sounds with distinct, known lengths, so a test can see which ones played.
AudioClips MakeTestClips();

// A headless "Game" scene with the puzzle's controllers set up the way the scene controller
// does it, over a level database made by the test.
class PuzzleWorld {
public:
    static constexpr int SlotCount = 3;

    explicit PuzzleWorld(LevelDatabase database, std::uint32_t seed = 7);
    ~PuzzleWorld();

    HeadlessPlayer player;
    std::unique_ptr<LevelDatabase> database;
    std::shared_ptr<LevelSkinDatabase> skins;
    ScoreData scoreData;
    ComboSettings comboSettings;
    LevelController* controller = nullptr;
    LevelDockBehavior* dock = nullptr;
    FakeFloatingFigure* dragged = nullptr;
    ComboManager* combo = nullptr;
    SkinController* skinController = nullptr;
    std::vector<std::string> journal;

    // Loads an adventure level by index (and makes it the active session's).
    void LoadAdventure(int index);
    void LoadClassic();

    // The board as text rows, top row first: '.' empty, '#' a block.
    std::vector<std::string> Board() const;
    // Puts blocks on the board as given (top row first): '#' or a colour letter (R O Y G C B P),
    // '*' a red block carrying the first collectable of the database.
    void Fill(const std::vector<std::string>& rowsTopFirst);
    // Replaces the dock with these figures.
    void Deal(std::vector<std::shared_ptr<LevelFigure>> figures);
    // Picks the figure of a slot and drops it at the anchor.
    bool PickAndDrop(int slot, Engine::Vector2Int anchor);
    LevelDockElementBehavior& Slot(int index) const;

    // How many pooled sources are playing the clip right now.
    int Playing(const AudioClips::Clip& clip);
    const AudioClips& Clips() const;

private:
    void SetUpScene();
};

// Level data shortcuts.
AdventureModeLevelData ScoreLevel(int target, Engine::Vector2Int size = {8, 8}, std::shared_ptr<const DifficultyPreset> preset = nullptr);
AdventureModeLevelData CollectLevel(std::vector<RequirementCollectableData> requirements, Engine::Vector2Int size = {8, 8},
                                    std::vector<AdventurePreloadLevelData> preloads = {});
LevelDatabase MakeDatabase(std::vector<AdventureModeLevelData> levels, std::vector<LevelFigure> figures,
                           std::vector<std::string> collectableIds = {"gem", "star"});

}  // namespace Stonewake::Testing
