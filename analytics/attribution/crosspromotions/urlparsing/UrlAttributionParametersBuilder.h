#pragma once

#include <string>

#include "analytics/attribution/crosspromotions/AttributionParametersBuilder.h"

namespace QV_AppsFlyer::CrossPromotions::UrlParsing {

// Builds a placement's parameters from its promotion link. A refused link (not an absolute
// address) gives empty parameters, is logged as an error through the wrapper's log, and
// Error() says why.
class UrlAttributionParametersBuilder final : public AttributionParametersBuilder {
public:
    explicit UrlAttributionParametersBuilder(std::string urlString_) : urlString(std::move(urlString_)) {}

    AttributionParameters Build() override;
    const std::string& Error() const { return error; }

private:
    std::string urlString;
    std::string error;
};

}  // namespace QV_AppsFlyer::CrossPromotions::UrlParsing
