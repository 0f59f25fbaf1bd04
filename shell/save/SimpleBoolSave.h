#pragma once

#include <string_view>

#include "shell/save/SimpleSave.h"

namespace Velmora::BlockGame {

struct SimpleBoolSave final : SimpleSave<bool> {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SimpleBoolSave";
};

}  // namespace Velmora::BlockGame
