#pragma once

#include <string>

#include "appflow/services/company/SupportFormSettings.h"

namespace Velmora::Services {

// What the support form is told about the device, as the form's own values
// ("ig_device_android", "connection-type_wifi", ...).
struct SupportFormDevice {
    std::string platform;
    std::string connection;
    std::string operatingSystem;
    std::string model;
    std::string applicationVersion;
};

// The addresses of the maker's customer-support and feedback forms. Every value is escaped as a
// URI data string, so none can add or end a query field.
class SupportFormAddresses {
public:
    static constexpr const char* FormPath = "/hc/en-us/requests/new?mobile_site=true";
    static constexpr const char* ReviewFormID = "16925657260817";

    // "https://<host>/hc/en-us/requests/new?mobile_site=true"
    static std::string CustomerSupportUrl(const SupportFormSettings& settings);

    static std::string CustomerSupport(const SupportFormSettings& settings, bool isFirstTierGame, const std::string& gameID,
                                       const std::string& userID, const std::string& countryCode, const std::string& language,
                                       const SupportFormDevice& device);
    static std::string Feedback(const SupportFormSettings& settings, const std::string& gameReviewsID, const std::string& subject);
};

}  // namespace Velmora::Services
