#pragma once

#include <optional>

#include "engine/events/Event.h"
#include "puzzle/devpanel/DevPanelSettings.h"

namespace Velmora::BlockGame {

// The developer panel's switch, linked once at start-up by the "Dev Panel" module; off until
// then. Main thread.
class DevPanelEnabler {
public:
    static void LinkSettings(std::optional<DevPanelSettings> settings);
    // The player's --dev-panel switch: linked settings count as enabled for the rest of this
    // process (missing settings still leave the panel off). UnloadStatic clears it.
    static void EnableForThisRun();
    // Re-reads the linked settings and raises StateChanged when the switch moved.
    static void UpdateState();
    static void UnloadStatic();

    static bool IsActive();
    static Engine::Event<bool>& StateChanged();
};

}  // namespace Velmora::BlockGame
