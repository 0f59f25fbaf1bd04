/*
 * Supplies the values that do not depend on the placement or its link. Its keys differ from those
 * of the placement and Mapped groups, so only a link's own value can replace one.
 */
#include "analytics/attribution/crosspromotions/parametersproviders/Common.h"

#include "analytics/attribution/crosspromotions/_DefaultValues.h"

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

std::map<std::string, std::string> Common::GetParameters() {
    return {{"pid", _DefaultValues::Pid},
            {"af_click_lookback", _DefaultValues::ClickLookback},
            {"af_viewthrough_lookback", _DefaultValues::ViewThroughLookback},
            {"af_media_type", _DefaultValues::MediaType},
            {"is_retargeting", _DefaultValues::IsRetargeting}};
}

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
