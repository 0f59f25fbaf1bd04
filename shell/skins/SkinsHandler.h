#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "shell/skins/AbstractSkinDatabase.h"

namespace Velmora::BlockGame {

// The skin databases a controller serves, authored with it; each database at most once.
class SkinsHandler {
public:
    SkinsHandler() = default;
    explicit SkinsHandler(std::vector<std::shared_ptr<AbstractSkinDatabase>> providers) : skinProviders(std::move(providers)) {}

    const std::vector<std::shared_ptr<AbstractSkinDatabase>>& SkinsProviders() const { return skinProviders; }
    int ProvidersCount() const { return static_cast<int>(skinProviders.size()); }
    AbstractSkinDatabase* GetSkinsProvider(int index) const { return skinProviders.at(static_cast<std::size_t>(index)).get(); }
    // The first database whose own type is exactly providerType (a derived type does not count).
    AbstractSkinDatabase* GetSkinsProvider(std::type_index providerType) const;
    bool HasSkinsProvider(std::type_index providerType) const { return GetSkinsProvider(providerType) != nullptr; }
    bool HasSkinsProvider(const AbstractSkinDatabase& provider) const;

private:
    std::vector<std::shared_ptr<AbstractSkinDatabase>> skinProviders;
};

}  // namespace Velmora::BlockGame
