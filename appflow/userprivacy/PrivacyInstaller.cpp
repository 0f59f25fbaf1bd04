/*
 * Binds a shared copy of the country lists, which GdprManager::Create later resolves, and
 * registers GdprManager as a single instance.
 */
#include "appflow/userprivacy/PrivacyInstaller.h"

#include <memory>

#include "appflow/userprivacy/GdprManager.h"
#include "engine/di/DiContainer.h"

namespace Velmora::UserPrivacy {

void PrivacyInstaller::InstallBindings(Engine::DiContainer& container) {
    container.BindInstance(std::make_shared<CountryPrivacyData>(countryPrivacyData));
    container.BindSingle<GdprManager>();
}

}  // namespace Velmora::UserPrivacy
