#pragma once

#include <string>

#include "analytics/attribution/crosspromotions/AttributionParameters.h"
#include "analytics/attribution/crosspromotions/parametersproviders/ParametersProvider.h"

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

// The link's names under the attribution service's keys, with the promoting app as site id.
// A name the link does not carry is left out rather than sent empty.
class Mapped final : public ParametersProvider {
public:
    Mapped(AttributionParameters parameters_, std::string afSiteId_) : parameters(std::move(parameters_)), afSiteId(std::move(afSiteId_)) {}
    std::map<std::string, std::string> GetParameters() override;

private:
    AttributionParameters parameters;
    std::string afSiteId;
};

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
