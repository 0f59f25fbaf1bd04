#pragma once

#include <cstdint>
#include <string>

#include "shell/skins/ISkinData.h"

namespace Velmora::BlockGame {

struct SkinSave;

// Base of the skin entries held in a database's array (a plain record, not an engine object).
// Init binds the entry to its database and to its unlock record in the save store.
class AbstractSkinData : public ISkinData {
public:
    explicit AbstractSkinData(std::string id_) : id(std::move(id_)) {}

    const std::string& ID() const override { return id; }
    std::int32_t Hash() const override { return hash; }
    bool IsUnlocked() const override;
    AbstractSkinDatabase* SkinsProvider() const override { return skinsProvider; }
    // The save record is the store's SkinSave under the string key of the id, made when new.
    void Init(AbstractSkinDatabase& provider) override;
    void Unlock() override;

private:
    std::string id;
    std::int32_t hash = 0;
    AbstractSkinDatabase* skinsProvider = nullptr;
    // Owned by the save store; null while no store is loaded.
    SkinSave* save = nullptr;
};

}  // namespace Velmora::BlockGame
