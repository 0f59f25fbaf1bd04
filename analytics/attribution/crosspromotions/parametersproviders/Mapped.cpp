/*
 * Translates the link's app names and campaign into the service's keys, beside the site id.
 */
#include "analytics/attribution/crosspromotions/parametersproviders/Mapped.h"

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

std::map<std::string, std::string> Mapped::GetParameters() {
    std::map<std::string, std::string> mapped{{"af_siteid", afSiteId}};
    const auto addPresent = [&mapped](const char* key, const std::optional<std::string>& value) {
        // Tests presence, not content: a value that is present but empty is still sent, as an
        // empty text.
        if (value) mapped[key] = *value;
    };
    addPresent("af_ad_id", parameters.destinationAppName);
    addPresent("af_adset_id", parameters.originAppName);
    // The campaign also travels separately, as CampaignId in AttributionData.
    addPresent("af_sub1", parameters.campaignId);
    return mapped;
}

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
