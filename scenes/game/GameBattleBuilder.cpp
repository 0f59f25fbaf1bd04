#include "scenes/game/GameBattleBuilder.h"

#include "analytics/funnel/LevelFunnelEventSender.h"
#include "battle/content/BattleContent.h"
#include "battle/waves/WaveManager.h"
#include "puzzle/board/LevelRequirementType.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/levels/AdventureModeLevelData.h"
#include "puzzle/scene/GameData.h"

namespace Stonewake::Scenes {

namespace {

using namespace Velmora::BlockGame;

bool IsBattleLevel() {
    const ActiveSession& session = ActiveSession::Current();
    GameData* data = GameData::Data();
    if (session.GameMode() != GameMode::Adventure || data == nullptr) return false;
    const auto* level = dynamic_cast<const AdventureModeLevelData*>(data->LevelDatabase().GetLevel(session.LevelIndex()));
    return level != nullptr && level->RequirementType() == LevelRequirementType::Battle;
}

}  // namespace

BattleScene BuildGameBattle(Engine::ContentLoader& content, const GameWorld& world, UIController& ui, Engine::Transform& templates) {
    ::Velmora::Battle::BattleContent battle = ::Velmora::Battle::BattleContent::Load(content);
    BattleWiring wiring;
    wiring.dock = world.dock;
    wiring.canvas = &ui.GetTransform();
    wiring.winsLevel = IsBattleLevel();
    BattleScene scene = BuildBattle(content.Load("battle/layout.json"), battle, templates, wiring);
    if (scene.waves != nullptr) {
        // The sender subscribes to the battle's end when the scene starts, after the battle
        // manager did when it was enabled: the last wave's report then carries the next battle.
        auto& funnel = scene.waves->GetObject().AddComponent<::Velmora::LevelFunnelEventSender>();
        scene.waves->levelFunnelEventSender = funnel;
    }
    return scene;
}

}  // namespace Stonewake::Scenes
