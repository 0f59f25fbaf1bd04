#pragma once

#include <map>
#include <string>

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

// One group of the values a cross-promotion call carries.
class ParametersProvider {
public:
    virtual ~ParametersProvider() = default;
    virtual std::map<std::string, std::string> GetParameters() = 0;
};

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
