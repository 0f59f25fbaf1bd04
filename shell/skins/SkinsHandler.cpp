#include "shell/skins/SkinsHandler.h"

namespace Velmora::BlockGame {

AbstractSkinDatabase* SkinsHandler::GetSkinsProvider(std::type_index providerType) const {
    for (const auto& provider : skinProviders) {
        if (provider && std::type_index(typeid(*provider)) == providerType) return provider.get();
    }
    return nullptr;
}

bool SkinsHandler::HasSkinsProvider(const AbstractSkinDatabase& provider) const {
    for (const auto& listed : skinProviders) {
        if (listed.get() == &provider) return true;
    }
    return false;
}

}  // namespace Velmora::BlockGame
