#pragma once

#include <string_view>

#include "shell/save/SimpleSave.h"

namespace Velmora::BlockGame {

struct SimpleFloatSave final : SimpleSave<float> {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SimpleFloatSave";
};

}  // namespace Velmora::BlockGame
