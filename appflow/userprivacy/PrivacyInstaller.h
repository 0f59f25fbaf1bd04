#pragma once

#include "appflow/userprivacy/CountryPrivacyData.h"
#include "engine/di/IInstaller.h"

namespace Velmora::UserPrivacy {

// The privacy library's bindings: the scene's country lists and the GdprManager, made once from
// the game's two hooks (which the game's installer binds).
class PrivacyInstaller final : public Engine::IInstaller {
public:
    using CountryPrivacyData = UserPrivacy::CountryPrivacyData;

    explicit PrivacyInstaller(CountryPrivacyData countryPrivacyData) : countryPrivacyData(std::move(countryPrivacyData)) {}

    void InstallBindings(Engine::DiContainer& container) override;

private:
    CountryPrivacyData countryPrivacyData;
};

}  // namespace Velmora::UserPrivacy
