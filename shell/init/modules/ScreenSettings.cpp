#include "shell/init/modules/ScreenSettings.h"

#include "engine/core/Application.h"
#include "engine/screen/Screen.h"

namespace Velmora::BlockGame {

ScreenSettings ScreenSettings::FromContent(const Engine::ContentNode& node) {
    ScreenSettings module;
    module.setFrameRateAutomatically = node.Optional<bool>("setFrameRateAutomatically", module.setFrameRateAutomatically);
    if (node.Has("defaultFrameRate")) {
        const int rate = node.Required<int>("defaultFrameRate");
        if (rate != 30 && rate != 60 && rate != 90 && rate != 120) node.Fail("defaultFrameRate", "expected 30, 60, 90 or 120");
        module.defaultFrameRate = static_cast<AllowedFrameRates>(rate);
    }
    module.sleepTimeout = node.Optional<int>("sleepTimeout", module.sleepTimeout);
    return module;
}

void ScreenSettings::CreateComponent() {
    Engine::Application::SetSleepTimeout(sleepTimeout);
    // The engine reports the display's rate in whole hertz (60 when the display does not say).
    Engine::Application::SetTargetFrameRate(setFrameRateAutomatically ? Engine::Screen::CurrentRefreshRate()
                                                                      : static_cast<int>(defaultFrameRate));
}

}  // namespace Velmora::BlockGame
