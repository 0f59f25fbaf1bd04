#include <gtest/gtest.h>

#include <string>

#include "puzzle/scene/GameData.h"
#include "puzzle/skins/LevelSkinDatabase.h"
#include "shell/save/SaveController.h"
#include "shell/skins/SkinController.h"
#include "tests/scenes/GameSceneWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::BlockGame;

const LevelSkinData& SkinAt(int index) { return GameData::Data()->LevelSkins()->Skins().at(static_cast<std::size_t>(index)); }
const LevelSkinData& Selected() { return dynamic_cast<const LevelSkinData&>(*SkinController::Instance()->GetSelectedSkin<LevelSkinDatabase>()); }

TEST(GameSkin, AnUnlockedAndSelectedSkinIsSavedAndDressesTheNextGame) {
    std::string chosen;
    {
        GameSceneWorld world;
        ASSERT_GE(GameData::Data()->LevelSkins()->SkinsCount(), 2);
        EXPECT_EQ(Selected().ID(), SkinAt(0).ID()) << "a new player has the first skin";
        EXPECT_TRUE(SkinAt(0).IsUnlocked());
        EXPECT_FALSE(SkinAt(1).IsUnlocked());
        chosen = SkinAt(1).ID();
        SkinController::Instance()->UnlockSkin(chosen, true);
        EXPECT_TRUE(SkinAt(1).IsUnlocked());
        EXPECT_EQ(Selected().ID(), chosen);
        SaveController::Save(true, false);
    }

    GameSceneWorld world;
    EXPECT_EQ(Selected().ID(), chosen);
    EXPECT_TRUE(SkinController::Instance()->IsSkinUnlocked(chosen));
    const LevelSkinData& skin = Selected();
    // The board's blocks and the dealt figures wear the selected skin.
    for (ElementSpriteType colour : AllElementSpriteTypes) {
        EXPECT_EQ(LevelController::GetElementSprite(colour), skin.GetElementSprite(colour)) << ElementSpriteTypeName(colour);
    }
    world.SkipStartAnimation();
    GameSceneWorld::Fill({{0, 0}}, ElementSpriteType::Green);
    EXPECT_EQ(GameSceneWorld::Board().Cell(0, 0)->spriteRenderer->GetSprite(), skin.GetElementSprite(ElementSpriteType::Green));
    const LevelFigureVisuals& dealt = GameSceneWorld::Slot(0).FigureVisuals();
    ASSERT_FALSE(dealt.Elements().empty());
    for (const LevelFigureVisualsElement& square : dealt.Elements()) {
        EXPECT_EQ(square.SpriteRenderer()->GetSprite(), skin.GetElementSprite(dealt.ElementSpriteType()));
    }
}

}  // namespace
}  // namespace Stonewake::Testing
