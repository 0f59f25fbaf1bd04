#pragma once

#include <optional>
#include <string_view>

#include "puzzle/devpanel/DevPanelSettings.h"
#include "shell/init/InitModule.h"
#include "shell/init/InitModuleCatalog.h"

namespace Velmora::BlockGame {

// "Dev Panel": links the developer panel's settings at start-up; without settings it logs and
// the panel stays off.
class DevPanelInitModule final : public InitModule {
public:
    static constexpr std::string_view Name = "Dev Panel";

    explicit DevPanelInitModule(std::optional<DevPanelSettings> settings_) : settings(settings_) {}

    std::string_view ModuleName() const override { return Name; }
    void CreateComponent() override;
    const std::optional<DevPanelSettings>& Settings() const { return settings; }

private:
    std::optional<DevPanelSettings> settings;
};

// Registers "Dev Panel"; its entry names the settings file under "settings"
// ("init/DevPanelSettings.json"), whose "isEnabled" defaults to true.
void AddDevPanelInitModules(InitModuleCatalog& catalog);

}  // namespace Velmora::BlockGame
