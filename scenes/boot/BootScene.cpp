#include "scenes/boot/BootScene.h"

#include <memory>

#include "appflow/bootstrap/GameInstaller.h"
#include "appflow/bootstrap/SDKEnvironmentRouter.h"
#include "appflow/bootstrap/SceneContext.h"
#include "appflow/services/company/CompanyInfoManager.h"
#include "appflow/services/rate/GameRate.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/events/EventSystem.h"
#include "puzzle/devpanel/DevPanelInitModule.h"
#include "puzzle/scene/GameInitModule.h"
#include "scenes/battle/BattleServicesBuilder.h"
#include "shell/init/Initializer.h"
#include "shell/init/ProjectInitSettings.h"
#include "shell/init/ShellInitModules.h"

namespace Stonewake::Scenes {

namespace {

using Velmora::Bootstrap::BuildEnvironment;

BuildEnvironment ReadBuildEnvironment(const Engine::ContentNode& boot) {
    const Engine::ContentNode field = boot.Field("buildEnvironment");
    const std::string name = field.As<std::string>();
    if (name == "Development") return BuildEnvironment::Development;
    if (name == "Testing") return BuildEnvironment::Testing;
    if (name == "Staging") return BuildEnvironment::Staging;
    if (name == "Production") return BuildEnvironment::Production;
    throw Engine::ContentError(boot.File(), "buildEnvironment",
                               "unknown build environment \"" + name + "\" (Development, Testing, Staging or Production)");
}

void Build() {
    Velmora::BlockGame::InitModuleCatalog modules;
    Velmora::BlockGame::AddShellInitModules(modules);
    Velmora::BlockGame::AddGameInitModules(modules);
    Velmora::BlockGame::AddDevPanelInitModules(modules);
    Engine::ContentLoader content;
    auto settings = Velmora::BlockGame::ProjectInitSettings::Load(content, modules);
    const BuildEnvironment environment = ReadBuildEnvironment(content.Load("boot/boot.json"));
    // One event system for the whole run turns the pointer into clicks on every scene's buttons.
    Engine::EventSystem& eventSystem = Engine::Object::Create("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::Object::Create("Initializer").AddComponent<Velmora::BlockGame::Initializer>(std::move(settings)).eventSystem = eventSystem;
    // The battle's process services, with their start-up run once here, before the first state.
    BuildBattleServices(content);

    Engine::Object& boot = Engine::Object::Create("Boot");
    boot.AddComponent<Velmora::Services::CompanyInfoManager>();
    boot.AddComponent<Velmora::Services::GameRate>();
    auto& router = boot.AddComponent<Velmora::Bootstrap::SDKEnvironmentRouter>();
    router.BuildEnvironment = environment;

    auto& context = boot.AddComponent<Velmora::Bootstrap::SceneContext>();
    auto installer = std::make_shared<Velmora::Bootstrap::GameInstaller>(context.Container());
    installer->sdkEnvironmentRouter = router;
    context.installers.push_back(std::move(installer));
}

}  // namespace

void BuildBootScene(Engine::Scene& scene) {
    try {
        Build();
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("[Boot] The scene could not be built: {}", error.what());
        for (Engine::Object* object : scene.RootObjects()) Engine::Object::Destroy(object);
        Engine::Application::Quit(1);
    }
}

}  // namespace Stonewake::Scenes
