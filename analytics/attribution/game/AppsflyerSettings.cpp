/*
 * Reads the client's four start-up texts from the content file; each is required, so a failed read
 * leaves Load by exception and no partly filled settings reach the caller.
 */
#include "analytics/attribution/game/AppsflyerSettings.h"

namespace Velmora::Appsflyer {

AppsflyerSettings AppsflyerSettings::Load(Engine::ContentLoader& loader) {
    const Engine::ContentNode node = loader.Load(File);
    AppsflyerSettings settings;
    settings.devKey = node.Required<std::string>("devKey");
    settings.androidPublicKey = node.Required<std::string>("androidPublicKey");
    settings.iOSAppId = node.Required<std::string>("iOSAppId");
    settings.androidAppId = node.Required<std::string>("androidAppId");
    return settings;
}

}  // namespace Velmora::Appsflyer
