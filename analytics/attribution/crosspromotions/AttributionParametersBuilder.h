#pragma once

#include "analytics/attribution/crosspromotions/AttributionParameters.h"

namespace QV_AppsFlyer::CrossPromotions {

// Makes the parameters of one cross-promotion placement.
class AttributionParametersBuilder {
public:
    virtual ~AttributionParametersBuilder() = default;
    virtual AttributionParameters Build() = 0;
};

}  // namespace QV_AppsFlyer::CrossPromotions
