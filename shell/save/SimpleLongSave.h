#pragma once

#include <cstdint>
#include <string_view>

#include "shell/save/SimpleSave.h"

namespace Velmora::BlockGame {

struct SimpleLongSave final : SimpleSave<std::int64_t> {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SimpleLongSave";
};

}  // namespace Velmora::BlockGame
