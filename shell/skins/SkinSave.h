#pragma once

#include <string_view>

#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// The unlock state of one skin, stored under the skin's id.
struct SkinSave : ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SkinSave";

    bool IsUnlocked = false;

    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("IsUnlocked", IsUnlocked);
    }
};

}  // namespace Velmora::BlockGame
