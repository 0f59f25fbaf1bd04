/*
 * Turns the item's two flags into placement values. For example, a non-urgent video gives
 * af_adset=non_urgent, with af_ad and af_ad_type both video.
 */
#include "analytics/attribution/crosspromotions/parametersproviders/Newsfeed.h"

#include "analytics/attribution/crosspromotions/_DefaultValues.h"

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

std::map<std::string, std::string> Newsfeed::GetParameters() {
    const char* ad = isVideo ? _DefaultValues::Video : _DefaultValues::Banner;
    return {{"af_channel", _DefaultValues::NewsfeedChannel},
            {"utm_source", _DefaultValues::NewsfeedChannel},
            {"af_adset", isUrgent ? _DefaultValues::Urgent : _DefaultValues::NonUrgent},
            {"af_ad", ad},
            {"af_ad_type", ad}};
}

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
