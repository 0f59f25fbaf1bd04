#include "scenes/boot/BootScene.h"

#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/events/EventSystem.h"
#include "puzzle/scene/GameInitModule.h"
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
    Engine::EventSystem& eventSystem = Engine::Object::Create("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::Object::Create("Initializer").AddComponent<Velmora::BlockGame::Initializer>(std::move(settings)).eventSystem = eventSystem;

    Engine::SceneManager& scenes = Engine::SceneManager::Instance();
    if (scenes.IsRegistered(GameSceneName)) scenes.LoadScene(GameSceneName);
}

}  // namespace Stonewake::Scenes
