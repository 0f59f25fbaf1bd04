/*
 * Passes a link's values through unchanged, as the group that the placements put last so that it
 * overrides the others.
 */
#pragma once

#include "analytics/attribution/crosspromotions/parametersproviders/ParametersProvider.h"

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

// The link's own values, as they came.
class AvailableInput final : public ParametersProvider {
public:
    // Keeps its own copy, so the provider does not depend on the placement's parameters staying
    // alive.
    explicit AvailableInput(std::map<std::string, std::string> parameters_) : parameters(std::move(parameters_)) {}
    std::map<std::string, std::string> GetParameters() override { return parameters; }

private:
    std::map<std::string, std::string> parameters;
};

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
