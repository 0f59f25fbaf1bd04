#include "scenes/boot/BootScene.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/core/Object.h"
#include "engine/scenes/SceneManager.h"
#include "puzzle/scene/GameInitModule.h"
#include "scenes/battle/BattleServicesBuilder.h"
#include "shell/init/Initializer.h"
#include "shell/init/ProjectInitSettings.h"
#include "shell/init/ShellInitModules.h"

namespace Stonewake::Scenes {

void BuildBootScene(Engine::Scene& /*scene*/) {
    Velmora::BlockGame::InitModuleCatalog modules;
    Velmora::BlockGame::AddShellInitModules(modules);
    Velmora::BlockGame::AddGameInitModules(modules);
    Engine::ContentLoader content;
    auto settings = Velmora::BlockGame::ProjectInitSettings::Load(content, modules);
    Engine::Object::Create("Initializer").AddComponent<Velmora::BlockGame::Initializer>(std::move(settings));
    // The battle's services start here until the application flow's boot state exists.
    try {
        BuildBattleServices(content);
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("[Boot] The battle content could not be loaded: {}", error.what());
        Engine::Application::Quit(1);
        return;
    }

    Engine::SceneManager& scenes = Engine::SceneManager::Instance();
    if (scenes.IsRegistered(GameSceneName)) scenes.LoadScene(GameSceneName);
}

}  // namespace Stonewake::Scenes
