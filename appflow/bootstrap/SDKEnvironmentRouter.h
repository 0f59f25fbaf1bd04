#pragma once

#include <string_view>

#include "appflow/bootstrap/BuildEnvironment.h"
#include "engine/core/Component.h"

namespace Velmora::Bootstrap {

// The boot scene's word on which back-end environment this build talks to; authored with the
// scene, read by analytics and attribution, never written by the program.
class SDKEnvironmentRouter final : public Engine::Component {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Bootstrap.SDKEnvironmentRouter";

    Bootstrap::BuildEnvironment BuildEnvironment = Bootstrap::BuildEnvironment::Production;
};

}  // namespace Velmora::Bootstrap
