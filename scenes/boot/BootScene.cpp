#include "scenes/boot/BootScene.h"

#include <memory>
#include <string>

#include "analytics/attribution/game/AppsflyerSettings.h"
#include "analytics/attribution/game/GameAppsflyerManager.h"
#include "analytics/game/QuennelInitializer.h"
#include "appflow/bootstrap/GameInstaller.h"
#include "appflow/bootstrap/SDKEnvironmentRouter.h"
#include "appflow/bootstrap/SceneContext.h"
#include "appflow/services/company/CompanyInfoManager.h"
#include "appflow/services/rate/GameRate.h"
#include "appflow/userprivacy/CountryPrivacyData.h"
#include "appflow/userprivacy/PrivacyInstaller.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/network/Ip2Country.h"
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

// The country-by-IP service the consent flow asks; the request runs on the pool with its own
// time limits, so a slow or missing service only delays the menu, never the frames.
std::string ReadCountryLookupUrl(const Engine::ContentNode& boot) {
    const Engine::ContentNode field = boot.Field("countryLookupUrl");
    std::string url = field.As<std::string>();
    if (url.rfind("https://", 0) != 0) throw Engine::ContentError(boot.File(), "countryLookupUrl", "must be an https:// address");
    return url;
}

void Build() {
    Velmora::BlockGame::InitModuleCatalog modules;
    Velmora::BlockGame::AddShellInitModules(modules);
    Velmora::BlockGame::AddGameInitModules(modules);
    Velmora::BlockGame::AddDevPanelInitModules(modules);
    Engine::ContentLoader content;
    auto settings = Velmora::BlockGame::ProjectInitSettings::Load(content, modules);
    const Engine::ContentNode bootSettings = content.Load("boot/boot.json");
    const BuildEnvironment environment = ReadBuildEnvironment(bootSettings);
    Velmora::Core::Ip2Country::SetIp2CountryServiceUrl(ReadCountryLookupUrl(bootSettings));
    auto privacy = std::make_shared<Velmora::UserPrivacy::PrivacyInstaller>(Velmora::UserPrivacy::CountryPrivacyData::Load(content.Root()));
    const auto attribution = Velmora::Appsflyer::AppsflyerSettings::Load(content);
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
    // The privacy library's bindings first: the game's hooks and listeners are made from them.
    context.installers.push_back(std::move(privacy));
    auto installer = std::make_shared<Velmora::Bootstrap::GameInstaller>(context.Container());
    installer->sdkEnvironmentRouter = router;
    context.installers.push_back(std::move(installer));

    // Analytics starts when the consent state is left; attribution waits for consent from its
    // entry. Both are injected once the bindings are made, so they listen before frame 1.
    context.InjectAfterInstall(boot.AddComponent<QuennelInitializer>());
    auto& appsflyer = boot.AddComponent<Velmora::Appsflyer::GameAppsflyerManager>();
    appsflyer.Configure(attribution);
    context.InjectAfterInstall(appsflyer);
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
