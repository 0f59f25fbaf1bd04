#pragma once

#include <string_view>

#include "shell/skins/ISkinData.h"

namespace Velmora::BlockGame {

// Look-ups and changes of skins by id or by entry.
class ISkinsProvider {
public:
    virtual ~ISkinsProvider() = default;

    virtual ISkinData* GetSkinData(std::string_view skinId) = 0;
    virtual void UnlockSkin(ISkinData& skinData, bool select = false) = 0;
    virtual void UnlockSkin(std::string_view skinId, bool select = false) = 0;
    virtual bool IsSkinSelected(const ISkinData& skinData) const = 0;
    virtual bool IsSkinSelected(std::string_view skinId) = 0;
    virtual void SelectSkin(ISkinData& data) = 0;
    virtual void SelectSkin(std::string_view skinId) = 0;
};

}  // namespace Velmora::BlockGame
