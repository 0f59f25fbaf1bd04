#include "puzzle/scene/GameInitModule.h"

#include <string>

namespace Velmora::BlockGame {

void AddGameInitModules(InitModuleCatalog& catalog) {
    catalog.Register(std::string(GameInitModule::Name), [](const Engine::ContentNode&, Engine::ContentLoader& content) {
        return std::make_shared<GameInitModule>(GameData::Load(content));
    });
}

}  // namespace Velmora::BlockGame
