#pragma once

#include <string>
#include <string_view>

#include "shell/save/SimpleSave.h"

namespace Velmora::BlockGame {

struct SimpleStringSave final : SimpleSave<std::string> {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SimpleStringSave";
};

}  // namespace Velmora::BlockGame
