#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine::Platform {

// Event and link values as the attribution client takes them: text pairs in the order given,
// since some events (a purchase) are read by the attribution service in a fixed order.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// The player's consent as the attribution client records it.
struct AttributionConsent {
    bool isUserSubjectToGDPR = false;
    bool hasConsentForDataUsage = false;
    bool hasConsentForAdsPersonalization = false;
};

}  // namespace Engine::Platform
