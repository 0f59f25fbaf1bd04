#include "shell/init/modules/ScreenSettings.h"

#include "engine/core/Application.h"
#include "engine/screen/Screen.h"

namespace Velmora::BlockGame {

namespace {

ScreenSettings::AllowedFrameRates ReadFrameRate(const Engine::ContentNode& node, const char* field, ScreenSettings::AllowedFrameRates fallback) {
    if (!node.Has(field)) return fallback;
    const int rate = node.Required<int>(field);
    if (rate != 30 && rate != 60 && rate != 90 && rate != 120) node.Fail(field, "expected 30, 60, 90 or 120");
    return static_cast<ScreenSettings::AllowedFrameRates>(rate);
}

}  // namespace

ScreenSettings ScreenSettings::FromContent(const Engine::ContentNode& node) {
    ScreenSettings module;
    module.setFrameRateAutomatically = node.Optional<bool>("setFrameRateAutomatically", module.setFrameRateAutomatically);
    module.defaultFrameRate = ReadFrameRate(node, "defaultFrameRate", module.defaultFrameRate);
    module.batterySaveFrameRate = ReadFrameRate(node, "batterySaveFrameRate", module.batterySaveFrameRate);
    module.sleepTimeout = node.Optional<int>("sleepTimeout", module.sleepTimeout);
    return module;
}

void ScreenSettings::CreateComponent() {
    Engine::Application::SetSleepTimeout(sleepTimeout);
    // The engine reports the display's rate in whole hertz, 0 when the display does not say.
    const int refreshRate = Engine::Screen::CurrentRefreshRate();
    Engine::Application::SetTargetFrameRate(setFrameRateAutomatically && refreshRate > 0 ? refreshRate : static_cast<int>(defaultFrameRate));
}

}  // namespace Velmora::BlockGame
