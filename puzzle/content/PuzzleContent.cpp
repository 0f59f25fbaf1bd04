#include "puzzle/content/PuzzleContent.h"

#include <algorithm>
#include <fmt/format.h>

#include "puzzle/board/BoardGrid.h"
#include "puzzle/content/CollectableContent.h"
#include "puzzle/content/DifficultyContent.h"
#include "puzzle/content/FigureContent.h"
#include "puzzle/content/LevelContent.h"
#include "puzzle/content/ScoreContent.h"
#include "puzzle/content/SkinContent.h"

namespace Velmora::BlockGame {

namespace {

// Every colour some level may deal, in enumeration order.
std::vector<ElementSpriteType> DealtColours(const std::vector<const LevelData*>& levels) {
    std::vector<ElementSpriteType> colours;
    for (ElementSpriteType colour : AllElementSpriteTypes) {
        const bool dealt = std::any_of(levels.begin(), levels.end(), [&](const LevelData* level) {
            const auto& listed = level->DockFiguresSprites();
            return level->UseRandomColorsForDockFigures() || std::find(listed.begin(), listed.end(), colour) != listed.end();
        });
        if (dealt) colours.push_back(colour);
    }
    return colours;
}

// The first deal of any level draws from the figures every player has from the start; at least
// one of them must fit every board.
void CheckStartingFigure(const Engine::ContentNode& figuresFile, const std::vector<LevelFigure>& figures,
                         const std::vector<const LevelData*>& levels) {
    Engine::Vector2Int smallest{BoardGrid::MaxSide, BoardGrid::MaxSide};
    for (const LevelData* level : levels) smallest = {std::min(smallest.x, level->Size().x), std::min(smallest.y, level->Size().y)};
    const bool found = std::any_of(figures.begin(), figures.end(), [&](const LevelFigure& figure) {
        return figure.MinimumScore() == 0 && figure.MinimumLevel() == 0 && figure.Size().x <= smallest.x && figure.Size().y <= smallest.y;
    });
    if (!found) {
        figuresFile.Fail("figures", fmt::format("no figure with minimumScore 0 and minimumLevel 0 fits the smallest board ({} × {})", smallest.x,
                                                smallest.y));
    }
}

}  // namespace

PuzzleContent PuzzleContent::Load(Engine::ContentLoader& loader) {
    const Engine::ContentNode figuresFile = loader.Load(FiguresFile);
    std::vector<LevelFigure> figures = FigureContent::Read(figuresFile);
    const std::vector<CollectableRecord> collectables = CollectableContent::Read(loader.Load(CollectablesFile));
    const DifficultyContent::Catalog presets = DifficultyContent::Read(loader.Load(DifficultyFile));
    std::vector<AdventureModeLevelData> adventure = LevelContent::ReadAdventure(loader.Load(AdventureFile), presets, collectables);
    InfiniteModeLevelData classic = LevelContent::ReadClassic(loader.Load(ClassicFile), presets);

    std::vector<const LevelData*> levels{&classic};
    for (const AdventureModeLevelData& level : adventure) levels.push_back(&level);
    CheckStartingFigure(figuresFile, figures, levels);
    const std::vector<SkinContent::SkinRecord> skins = SkinContent::Read(loader.Load(SkinsFile), DealtColours(levels));

    // Everything is read and checked: only now is the art drawn.

    return PuzzleContent{
        LevelDatabase(std::move(adventure), std::move(classic), std::move(figures), CollectableContent::Build(collectables)),
        ScoreContent::ReadScore(loader.Load(ScoreFile)),
        ScoreContent::ReadCombo(loader.Load(ComboFile)),
        SkinContent::Build(skins),
    };
}

}  // namespace Velmora::BlockGame
