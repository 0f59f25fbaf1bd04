#pragma once

#include <cstdint>
#include <string_view>

#include "shell/save/SimpleSave.h"

namespace Velmora::BlockGame {

struct SimpleIntSave final : SimpleSave<std::int32_t> {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SimpleIntSave";
};

}  // namespace Velmora::BlockGame
