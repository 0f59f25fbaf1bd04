/*
 * Builds form addresses by appending query fields to one shared base made from the configured
 * host. Both forms start from CustomerSupportUrl, and each value then passes through
 * EscapeUriDataString before it is joined on. The functions keep no state; they rely on the
 * settings having been checked when loaded, because the host goes in unescaped.
 */
#include "appflow/services/company/SupportFormAddresses.h"

#include "appflow/services/company/UriDataEscaping.h"

namespace Velmora::Services {

std::string SupportFormAddresses::CustomerSupportUrl(const SupportFormSettings& settings) {
    // FormPath already holds the "?" and a first field, which is why the fields added by the
    // callers all start with "&".
    return "https://" + settings.customerSupportHost + FormPath;
}

std::string SupportFormAddresses::CustomerSupport(const SupportFormSettings& settings, bool isFirstTierGame, const std::string& gameID,
                                                  const std::string& userID, const std::string& countryCode,
                                                  const std::string& language, const SupportFormDevice& device) {
    std::string address = CustomerSupportUrl(settings);
    address += "&tf_22867176=" + EscapeUriDataString(userID);
    // First-tier games have a form of their own, named by the game id itself.
    address += isFirstTierGame ? "&ticket_form_id=" : "&ticket_form_id=40168&tf_23722788=";
    // For the game id "abc", a first-tier game yields "&ticket_form_id=abc", while another game
    // yields "&ticket_form_id=40168&tf_23722788=abc".
    address += EscapeUriDataString(gameID);
    // An empty country or language drops its whole field, whereas the device fields below are
    // written even when their value is empty.
    if (!countryCode.empty()) address += "&tf_18199724658577=" + EscapeUriDataString(countryCode);
    if (!language.empty()) address += "&tf_24281897017873=" + EscapeUriDataString(language);
    address += "&tf_18289813304209=" + EscapeUriDataString(device.platform);
    address += "&tf_24281921052433=" + EscapeUriDataString(device.connection);
    address += "&tf_18198822879761=" + EscapeUriDataString(device.operatingSystem);
    address += "&tf_18289699452049=" + EscapeUriDataString(device.model);
    address += "&tf_18198864602897=" + EscapeUriDataString(device.applicationVersion);
    return address;
}

std::string SupportFormAddresses::Feedback(const SupportFormSettings& settings, const std::string& gameReviewsID,
                                           const std::string& subject) {
    std::string address = CustomerSupportUrl(settings);
    // The std::string comes first because two plain character pointers cannot be joined with "+".
    address += std::string("&ticket_form_id=") + ReviewFormID + "&tf_16925575919761=" + EscapeUriDataString(gameReviewsID);
    address += "&tf_subject=" + EscapeUriDataString(subject);
    address += "&tf_anonymous_requester_email=" + EscapeUriDataString(settings.reviewsMailbox);
    return address;
}

}  // namespace Velmora::Services
