/*
 * Builds a small working game in memory for the puzzle tests, from text drawings, generated
 * sprites and synthesised sounds. The PuzzleWorld constructor boots the player, starts the shared
 * services and wires the scene; a test then loads a level before it fills or reads the board. Text
 * rows run top first while grid y grows upwards, so MakeFigure, Fill and Board each flip the rows.
 * A pick goes from a dock slot to FakeFloatingFigure, whose Drop runs FigureRelease and hears the
 * outcome through Unselect.
 */
#include "tests/puzzle/PuzzleWorld.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "puzzle/board/LevelAreaBehavior.h"
#include "puzzle/board/LevelElementBehavior.h"
#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/collectables/CollectableSpecialBlockBehavior.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/drag/FigureRelease.h"
#include "puzzle/drag/PreviewParticleBehavior.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/score/Score.h"
#include "shell/audio/AudioController.h"
#include "shell/save/SaveController.h"

namespace Stonewake::Testing {

namespace {

std::shared_ptr<Engine::Sprite> Swatch(Engine::Color color) { return Engine::Sprite::FromTexture(Engine::Texture::Create(4, 4, color), 4.0f); }

std::shared_ptr<LevelSkinDatabase> MakeSkins() {
    std::vector<SpriteData> sprites;
    for (ElementSpriteType type : AllElementSpriteTypes) {
        // The cast to float must come before the division: type 3 gives about 0.43, where whole
        // numbers would give 0. The varying shade gives each type its own colours.
        const float shade = static_cast<float>(static_cast<int>(type)) / 7.0f;
        sprites.emplace_back(type, Swatch({shade, 0.5f, 1.0f - shade, 1.0f}), Engine::Color(shade, 1, 1, 1), Engine::Color(1, shade, 1, 1));
    }
    std::vector<LevelSkinData> skins;
    skins.emplace_back("test-skin", std::move(sprites), Swatch({0.2f, 0.2f, 0.2f, 1.0f}));
    return std::make_shared<LevelSkinDatabase>(std::move(skins));
}

// '#', 'R' and '*' all reach the default, which is why a board drawn with '#' is counted as red.
ElementSpriteType ColourOf(char letter) {
    switch (letter) {
        case 'O': return ElementSpriteType::Orange;
        case 'Y': return ElementSpriteType::Yellow;
        case 'G': return ElementSpriteType::Green;
        case 'C': return ElementSpriteType::Cyan;
        case 'B': return ElementSpriteType::Blue;
        case 'P': return ElementSpriteType::Purple;
        default: return ElementSpriteType::Red;
    }
}

AudioClips::Clip Clip(const char* name, float seconds) {
    Engine::Audio::Tone tone;
    tone.duration = seconds;
    return Engine::Audio::Synth::Render(name, {tone});
}

}  // namespace

// Points are stored from the bottom row up, left to right, so {"#.", "##"} becomes a 2 by 2 figure
// with points true, true, true, false and 3 active. The first row sets the width, and every other
// row must be at least that long. An empty list gives a 0 by 0 figure.
LevelFigure MakeFigure(const std::vector<std::string>& rowsTopFirst, int minimumScore, int minimumLevel, int defaultWeight) {
    const int height = static_cast<int>(rowsTopFirst.size());
    const int width = height > 0 ? static_cast<int>(rowsTopFirst.front().size()) : 0;
    std::vector<PointData> points;
    int active = 0;
    for (int y = 0; y < height; ++y) {
        // Turns grid y into a text row: with height 2, y = 0 reads row 1, the bottom one.
        const std::string& row = rowsTopFirst[static_cast<std::size_t>(height - 1 - y)];
        for (int x = 0; x < width; ++x) {
            points.emplace_back(row[static_cast<std::size_t>(x)] == '#');
            active += row[static_cast<std::size_t>(x)] == '#' ? 1 : 0;
        }
    }
    return LevelFigure({width, height}, std::move(points), active, minimumScore, minimumLevel, defaultWeight);
}

std::shared_ptr<LevelFigure> SharedFigure(const std::vector<std::string>& rowsTopFirst) {
    return std::make_shared<LevelFigure>(MakeFigure(rowsTopFirst));
}

// The journal entry is written before a held figure is given up, so "figure disabled" comes ahead
// of "slot told: returned".
void FakeFloatingFigure::Disable() {
    ++disables;
    if (journal != nullptr) journal->push_back("figure disabled");
    if (selected) Unselect(false);
}

bool FakeFloatingFigure::TrySelect(std::shared_ptr<LevelFigure> picked, ElementSpriteType pickedColor, PlacementCallback placed) {
    // A second pick is refused while a figure is held, leaving the held figure, its colour and its
    // callback untouched.
    if (selected) return false;
    selected = true;
    figure = std::move(picked);
    color = pickedColor;
    callback = std::move(placed);
    // Announced only after the fields are set, so code that runs from here already finds the
    // figure selected.
    LevelController::OnElementPicked();
    return true;
}

// Ends the hold and tells the slot once; a call with nothing held does nothing. The selection and
// callback are cleared before the slot is told, so a callback that calls Unselect again returns at
// once, and one that starts a new pick doesn't have it wiped afterwards.
void FakeFloatingFigure::Unselect(bool placed) {
    if (!selected) return;
    selected = false;
    PlacementCallback taken = std::move(callback);
    // Emptied explicitly, since moving from a callback doesn't promise to leave it empty.
    callback = {};
    if (journal != nullptr) journal->push_back(placed ? "slot told: placed" : "slot told: returned");
    if (taken) taken(placed);
}

bool FakeFloatingFigure::Drop(Engine::Vector2Int anchor) {
    if (!selected) return false;
    // The game's own release, so a drop here runs in the game's order.
    const std::shared_ptr<LevelFigure> held = figure;
    // The sprite is looked up from the colour remembered at the pick. Unselect is passed in rather
    // than called here, so the release decides when the slot is told and with which result. The
    // local copy keeps the figure alive even if a new pick replaces the member meanwhile.
    return FigureRelease::Run(held, LevelController::GetElementSprite(color), color, anchor, [this](bool placed) { Unselect(placed); });
}

AudioClips MakeTestClips() {
    // Rendered once per process: clips are immutable and synthesising the long ones is slow.
    static const AudioClips clips = [] {
        AudioClips made;
        made.figurePlace = Clip("figurePlace", 0.05f);
        made.figurePick = Clip("figurePick", 0.05f);
        made.lineCollected = Clip("lineCollected", 0.05f);
        // Long enough that every play within a test is still sounding when it is counted.
        made.levelComplete = Clip("levelComplete", 20.0f);
        made.levelFail = Clip("levelFail", 20.0f);
        made.levelRevive = Clip("levelRevive", 0.05f);
        made.requirementMet = Clip("requirementMet", 0.05f);
        made.buttonSound = Clip("buttonSound", 0.05f);
        return made;
    }();
    return clips;
}

// The database sits behind a unique_ptr owned by the world, because the level controller receives
// a raw pointer to it and needs it to stay in place.
PuzzleWorld::PuzzleWorld(LevelDatabase database_, std::uint32_t seed)
    : database(std::make_unique<LevelDatabase>(std::move(database_))), skins(MakeSkins()) {
    comboSettings.tiers = {{1, Engine::Color::White(), "Good"}, {3, Engine::Color::White(), "Combo {combo}"}};
    // Boot comes first because the later steps need a running engine. The generator is seeded
    // after it, so random draws made while booting can't shift the sequence a test gets from its
    // seed.
    player.Boot();
    Engine::Random::InitState(seed);
    SaveController::Init(0.0f, true);
    AudioController::Init(std::make_shared<AudioClips>(MakeTestClips()), 2);
    SetUpScene();
}

PuzzleWorld::~PuzzleWorld() = default;

// Creates the objects, assigns the references between them and only then runs the Init calls. A
// new controller has to follow the same order, with its fields set before its Init.
void PuzzleWorld::SetUpScene() {
    Engine::Object& root = Engine::Object::Create("Game Root");

    // Templates, as the scene authors them.
    Engine::Object& cellTemplate = Engine::Object::Create("Cell Template");
    auto& cell = cellTemplate.AddComponent<LevelElementBehavior>();
    Engine::Object& background = Engine::Object::Create("Background", &cellTemplate.GetTransform());
    cell.backgroundSprite = background.AddComponent<Engine::SpriteRenderer>();
    Engine::Object& block = Engine::Object::Create("Block", &cellTemplate.GetTransform());
    auto& blockRenderer = block.AddComponent<Engine::SpriteRenderer>();
    blockRenderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    cell.spriteRenderer = blockRenderer;
    Engine::Object& slotTemplate = Engine::Object::Create("Slot Template");
    slotTemplate.AddComponent<LevelDockElementBehavior>();

    Engine::Object& area = Engine::Object::Create("Area");
    auto& areaBehavior = area.AddComponent<LevelAreaBehavior>();
    Engine::Object& dockObject = Engine::Object::Create("Dock");
    dock = &dockObject.AddComponent<LevelDockBehavior>();
    dock->elementTemplate = slotTemplate;
    dock->elementsAmount = SlotCount;
    Engine::Object& draggedObject = Engine::Object::Create("Dragged Figure");
    // The fake takes the place of the real drag component: the controller gets it as
    // floatingFigureBehavior below, so tests can inspect and drive the held figure.
    dragged = &draggedObject.AddComponent<FakeFloatingFigure>();

    skinController = &root.AddComponent<SkinController>();
    skinController->handler = SkinsHandler({skins});
    combo = &root.AddComponent<ComboManager>();
    combo->ApplySettings(comboSettings);
    controller = &root.AddComponent<LevelController>();
    controller->areaBehavior = areaBehavior;
    controller->dockBehavior = *dock;
    controller->floatingFigureBehavior = dragged;
    controller->levelElementTemplate = cellTemplate;

    // The level controller is initialised last, when score, collectables, combo and skins are
    // ready. It borrows the database, which the world goes on owning.
    Score::Init(scoreData);
    Collectables::Init();
    combo->Init();
    skinController->Init();
    controller->Init(database.get());
}

void PuzzleWorld::LoadAdventure(int index) {
    // The session is set before loading, so code that consults it during the load finds the right
    // mode and index.
    ActiveSession::SetSession({GameMode::Adventure, index});
    controller->LoadLevelWithID(index);
}

void PuzzleWorld::LoadClassic() {
    ActiveSession::SetSession({GameMode::Classic, 0});
    controller->LoadClassicMode();
}

// Reports occupancy only, so colours are lost: a row filled as "GBB." reads back as "###.". A
// level must be loaded, as the board pointer is dereferenced directly.
std::vector<std::string> PuzzleWorld::Board() const {
    const LevelRepresentation& board = *LevelController::LevelRepresentation();
    const Engine::Vector2Int size = board.GridSize();
    std::vector<std::string> rows;
    for (int y = size.y - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < size.x; ++x) row.push_back(board.Cell(x, y)->IsOccupied() ? '#' : '.');
        rows.push_back(row);
    }
    return rows;
}

// Writes blocks straight into the cells instead of going through LevelController::PlaceElement.
// The last text row lands on y = 0, so a drawing shorter than the board covers its lower part. The
// drawing must not reach outside the board.
void PuzzleWorld::Fill(const std::vector<std::string>& rowsTopFirst) {
    LevelRepresentation& board = *LevelController::LevelRepresentation();
    const int height = static_cast<int>(rowsTopFirst.size());
    for (int y = 0; y < height; ++y) {
        const std::string& row = rowsTopFirst[static_cast<std::size_t>(height - 1 - y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char mark = row[static_cast<std::size_t>(x)];
            // A '.' skips the cell and doesn't empty it, so blocks already there stay.
            if (mark == '.') continue;
            std::shared_ptr<ISpecialBlockBehavior> behavior;
            // Needs at least one collectable in the database, since front() on an empty list is
            // undefined. Each '*' gets a behavior object of its own.
            if (mark == '*') behavior = std::make_shared<CollectableSpecialBlockBehavior>(database->Collectables().front());
            const ElementSpriteType colour = ColourOf(mark);
            board.Cell(x, y)->PlaceElement(LevelController::GetElementSprite(colour), behavior, colour);
        }
    }
}

void PuzzleWorld::Deal(std::vector<std::shared_ptr<LevelFigure>> figures) { dock->SpawnFigures(figures); }

// at() throws for an index outside the dock; a negative index becomes a huge unsigned value and
// throws too.
LevelDockElementBehavior& PuzzleWorld::Slot(int index) const { return *dock->Elements().at(static_cast<std::size_t>(index)); }

bool PuzzleWorld::PickAndDrop(int slot, Engine::Vector2Int anchor) {
    Slot(slot).OnObjectClicked();
    // Throws when the click picked nothing, because returning false would look the same as a drop
    // the board refused.
    if (!dragged->IsSelected()) throw std::logic_error("the slot gave no figure");
    return dragged->Drop(anchor);
}

const AudioClips& PuzzleWorld::Clips() const { return *AudioController::AudioClips(); }

// Counts sources and not clips, so one clip sounding on two sources gives 2. A source that has
// finished no longer counts, so short clips must be checked promptly.
int PuzzleWorld::Playing(const AudioClips::Clip& clip) {
    int playing = 0;
    for (const Engine::AudioSource* source : player.Scenes().FindObjectsOfType<Engine::AudioSource>()) {
        if (source->IsPlaying() && source->Clip() == clip) ++playing;
    }
    return playing;
}

// Makes a level won by score; settings not assigned here keep their defaults, and the preset may
// be null.
AdventureModeLevelData ScoreLevel(int target, Engine::Vector2Int size, std::shared_ptr<const DifficultyPreset> preset) {
    LevelSettings level;
    level.size = size;
    level.difficultyPreset = std::move(preset);
    AdventureLevelSettings adventure;
    adventure.requirementType = LevelRequirementType::Score;
    adventure.requirementScore = target;
    return {std::move(level), std::move(adventure)};
}

AdventureModeLevelData CollectLevel(std::vector<RequirementCollectableData> requirements, Engine::Vector2Int size,
                                    std::vector<AdventurePreloadLevelData> preloads) {
    LevelSettings level;
    level.size = size;
    AdventureLevelSettings adventure;
    // The type has to match the list filled below: this level asks for collectables, so
    // requirementScore is left at its default.
    adventure.requirementType = LevelRequirementType::Collectables;
    adventure.requirementCollectables = std::move(requirements);
    adventure.preloadLevelData = std::move(preloads);
    return {std::move(level), std::move(adventure)};
}

// The collectables share one colour and differ by id alone. Their order matters, as Fill places
// the first one for '*', which is "gem" by default. The infinite mode gets default level settings.
LevelDatabase MakeDatabase(std::vector<AdventureModeLevelData> levels, std::vector<LevelFigure> figures, std::vector<std::string> collectableIds) {
    std::vector<CollectableData> collectables;
    for (const std::string& id : collectableIds) collectables.emplace_back(id, Swatch({1, 1, 0, 1}));
    return LevelDatabase(std::move(levels), InfiniteModeLevelData(LevelSettings{}), std::move(figures), std::move(collectables));
}

}  // namespace Stonewake::Testing
