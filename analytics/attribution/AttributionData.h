#pragma once

#include <map>
#include <string>

namespace QV_AppsFlyer {

// A cross-promotion click or impression: which app, which campaign, and the link's values.
struct AttributionData {
    std::string DestinationAppId;
    std::string CampaignId;
    std::map<std::string, std::string> Parameters;
};

}  // namespace QV_AppsFlyer
