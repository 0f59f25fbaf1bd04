#pragma once

#include <concepts>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "shell/skins/AbstractSkinData.h"
#include "shell/skins/AbstractSkinDatabase.h"

namespace Velmora::BlockGame {

// A database of entries of type T in display order; entry 0 is the database's default skin.
// The entries never move once the database is made, so the controller may keep pointers to them.
template <class T>
    requires std::derived_from<T, AbstractSkinData>
class GenericSkinDatabase : public AbstractSkinDatabase {
public:
    explicit GenericSkinDatabase(std::vector<T> skins_) : skins(std::move(skins_)) {}

    const std::vector<T>& Skins() const { return skins; }

    int SkinsCount() const override { return static_cast<int>(skins.size()); }
    std::type_index SkinType() const override { return typeid(T); }
    ISkinData* GetSkinData(int index) override { return &skins.at(static_cast<std::size_t>(index)); }
    ISkinData* GetSkinData(std::string_view id) override {
        for (T& skin : skins) {
            if (skin.ID() == id) return &skin;
        }
        return nullptr;
    }
    void Init() override {
        for (T& skin : skins) skin.Init(*this);
    }

private:
    std::vector<T> skins;
};

}  // namespace Velmora::BlockGame
