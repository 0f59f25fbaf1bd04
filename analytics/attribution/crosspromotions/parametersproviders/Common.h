#pragma once

#include "analytics/attribution/crosspromotions/parametersproviders/ParametersProvider.h"

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

// The values every cross-promotion call carries: media source, look-back windows, media type.
class Common final : public ParametersProvider {
public:
    std::map<std::string, std::string> GetParameters() override;
};

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
