#pragma once

#include <memory>
#include <string_view>

#include "puzzle/scene/GameData.h"
#include "shell/init/InitModule.h"
#include "shell/init/InitModuleCatalog.h"

namespace Velmora::BlockGame {

// "Game Settings": registers the game settings asset at start-up, before any content scene loads.
class GameInitModule final : public InitModule {
public:
    static constexpr std::string_view Name = "Game Settings";

    explicit GameInitModule(std::shared_ptr<GameData> gameData_) : gameData(std::move(gameData_)) {}

    std::string_view ModuleName() const override { return Name; }
    void CreateComponent() override { gameData->Init(); }

    const std::shared_ptr<GameData>& Data() const { return gameData; }

private:
    std::shared_ptr<GameData> gameData;
};

// Registers "Game Settings", which loads the game settings asset from content when start-up
// content lists it.
void AddGameInitModules(InitModuleCatalog& catalog);

}  // namespace Velmora::BlockGame
