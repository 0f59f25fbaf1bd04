#pragma once

namespace Velmora::BlockGame {

// Whether the developer panel exists in this build ("content/init/DevPanelSettings.json").
struct DevPanelSettings {
    bool isEnabled = true;

    bool IsEnabled() const { return isEnabled; }
};

}  // namespace Velmora::BlockGame
