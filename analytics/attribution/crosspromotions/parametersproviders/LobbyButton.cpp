/*
 * Describes a lobby button by its channel, sent under two keys, and a fixed non-urgent banner. The
 * channel chosen at construction is what tells the rewarded button apart.
 */
#include "analytics/attribution/crosspromotions/parametersproviders/LobbyButton.h"

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

std::map<std::string, std::string> LobbyButton::GetParameters() {
    return {{"af_channel", channel},
            {"utm_source", channel},
            {"af_adset", _DefaultValues::NonUrgent},
            {"af_ad", _DefaultValues::Banner},
            {"af_ad_type", _DefaultValues::Banner}};
}

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
