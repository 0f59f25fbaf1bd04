#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/save/ISaveObject.h"

namespace Velmora::BlockGame {

// The selected skin of every skin database, as the Hash of each selected entry, stored under
// "Skin Controller Save". A new record has no array, which counts as empty.
class SkinControllerSave : public ISaveObject {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SkinControllerSave";
    static constexpr std::string_view Key = "Skin Controller Save";

    int SelectedSkinsCount() const { return selectedSkins ? static_cast<int>(selectedSkins->size()) : 0; }
    std::int32_t GetSelectedSkin(int index) const { return selectedSkins->at(static_cast<std::size_t>(index)); }
    void Update(std::vector<std::int32_t> newSelectedSkins) { selectedSkins = std::move(newSelectedSkins); }

    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("selectedSkins", selectedSkins);
    }

private:
    std::optional<std::vector<std::int32_t>> selectedSkins;
};

}  // namespace Velmora::BlockGame
