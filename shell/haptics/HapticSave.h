#pragma once

#include <string_view>

#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// The haptics switch in the save store ("haptic").
struct HapticSave final : ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.HapticSave";

    bool IsActive = true;

    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("IsActive", IsActive);
    }
};

}  // namespace Velmora::BlockGame
