#include "puzzle/devpanel/DevPanelInitModule.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "puzzle/devpanel/DevPanelEnabler.h"

namespace Velmora::BlockGame {

void DevPanelInitModule::CreateComponent() {
    if (!settings) {
        Engine::Log::Error("[{}] Dev Panel settings is not set!", Name);
        return;
    }
    DevPanelEnabler::LinkSettings(settings);
}

void AddDevPanelInitModules(InitModuleCatalog& catalog) {
    catalog.Register(std::string(DevPanelInitModule::Name), [](const Engine::ContentNode& module, Engine::ContentLoader& content) {
        std::optional<DevPanelSettings> settings;
        if (module.Has("settings")) {
            const Engine::ContentNode file = content.Load(module.Required<std::string>("settings"));
            settings = DevPanelSettings{file.Optional<bool>("isEnabled", true)};
        }
        return std::make_shared<DevPanelInitModule>(settings);
    });
}

}  // namespace Velmora::BlockGame
