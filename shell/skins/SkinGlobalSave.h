#pragma once

#include <string>
#include <string_view>

#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// A record of one selected skin's id, for a game that keeps a single skin choice; the skin
// service itself stores its selections in SkinControllerSave.
struct SkinGlobalSave : ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SkinGlobalSave";

    std::string SelectedSkinID;

    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("SelectedSkinID", SelectedSkinID);
    }
};

}  // namespace Velmora::BlockGame
