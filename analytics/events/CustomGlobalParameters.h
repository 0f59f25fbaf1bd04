#pragma once

#include <string>

#include "analytics/client/ICustomGlobalParameters.h"

namespace Velmora::QuennelEvents {

// The game's own global parameters: "ab_test_group" and "game_name", in that order.
struct CustomGlobalParameters final : ICustomGlobalParameters {
    std::string AbTestGroup;
    std::string GameName;

    nlohmann::ordered_json ToDictionary() const override { return {{"ab_test_group", AbTestGroup}, {"game_name", GameName}}; }
};

}  // namespace Velmora::QuennelEvents
