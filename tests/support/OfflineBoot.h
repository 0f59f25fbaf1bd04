#pragma once

#include <string>

#include "analytics/environments/EnvironmentsDefinition.h"
#include "analytics/environments/QuennelSettings.h"
#include "foundation/network/Ip2Country.h"

namespace Stonewake::Testing {

// For tests that boot the real "Boot" scene: keeps the run on this machine. The consent flow's
// country lookup goes to a loopback port where nothing listens (it fails at once and the flow
// goes on to the menu without policies), analytics, which starts when the consent state is left,
// sends to that same refused port, and client metrics are off. Call it after the boot scene is
// built (the scene sets the country address from content) and before the first frame.
inline void KeepBootOffline() {
    Velmora::Core::Ip2Country::SetIp2CountryServiceUrl("https://127.0.0.1:1/");
    // The analytics host is "<key>.<domain>": each one is mapped to loopback, so no name is looked up.
    constexpr const char* refused = "offline.test:1";
    Velmora::QuennelSettings settings = Velmora::QuennelSettings::Current();
    settings.ServiceDomain = refused;
    settings.MetricsEndpoint.clear();
    settings.Resolve.clear();
    for (const char* name : {"production", "staging"}) {
        const auto keys = Velmora::QuennelEvents::EnvironmentsDefinition::GetEnvironmentProperties(name);
        if (keys) settings.Resolve.push_back(keys->ApiKey + "." + refused + ":127.0.0.1");
    }
    Velmora::QuennelSettings::Override(std::move(settings));
}

}  // namespace Stonewake::Testing
