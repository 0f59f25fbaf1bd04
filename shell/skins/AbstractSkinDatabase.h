#pragma once

#include <string_view>
#include <typeindex>

#include "shell/skins/ISkinData.h"

namespace Velmora::BlockGame {

// A content asset holding the skins of one kind. It lives for the process; Init re-binds every
// entry to the current save store.
class AbstractSkinDatabase {
public:
    AbstractSkinDatabase() = default;
    AbstractSkinDatabase(const AbstractSkinDatabase&) = delete;
    AbstractSkinDatabase& operator=(const AbstractSkinDatabase&) = delete;
    virtual ~AbstractSkinDatabase() = default;

    virtual int SkinsCount() const = 0;
    // The entry type.
    virtual std::type_index SkinType() const = 0;
    // Callers pass 0 <= index < SkinsCount.
    virtual ISkinData* GetSkinData(int index) = 0;
    // The first entry whose ID equals id (exact text), else null.
    virtual ISkinData* GetSkinData(std::string_view id) = 0;
    virtual void Init() = 0;
};

}  // namespace Velmora::BlockGame
