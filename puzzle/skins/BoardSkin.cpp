#include "puzzle/skins/BoardSkin.h"

#include "engine/core/SceneState.h"
#include "puzzle/skins/LevelSkinDatabase.h"
#include "shell/skins/SkinController.h"

namespace Velmora::BlockGame {

namespace {

// The board skin's part of the scene's state.
struct BoardSkinState {
    const LevelSkinData* skin = nullptr;
};

BoardSkinState& State() { return Engine::SceneState<BoardSkinState>(); }

}  // namespace

const LevelSkinData* BoardSkin::Selected() {
    SkinController* skins = SkinController::Instance();
    return skins != nullptr ? dynamic_cast<const LevelSkinData*>(skins->GetSelectedSkin<LevelSkinDatabase>()) : nullptr;
}

void BoardSkin::Cache() { State().skin = Selected(); }

const LevelSkinData* BoardSkin::Current() { return State().skin; }

const std::shared_ptr<Engine::Sprite>& BoardSkin::GetElementSprite(ElementSpriteType type) {
    static const std::shared_ptr<Engine::Sprite> none;
    const LevelSkinData* skin = Current();
    return skin != nullptr ? skin->GetElementSprite(type) : none;
}

const SpriteData* BoardSkin::GetSpriteData(ElementSpriteType type) {
    const LevelSkinData* skin = Current();
    return skin != nullptr ? skin->GetSpriteData(type) : nullptr;
}

std::shared_ptr<Engine::Sprite> BoardSkin::SpecialSprite() {
    const LevelSkinData* skin = Current();
    return skin != nullptr ? skin->SpecialSprite() : nullptr;
}

}  // namespace Velmora::BlockGame
