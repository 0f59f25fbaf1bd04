/*
 * Holds the names and values of a privacy report and passes them to the global bus. The own
 * consent popup gives an impression when shown and a click when answered, both under the context
 * of the place it was shown from, so the two can be paired.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::UserPrivacy::Analytics {

// One privacy report (where, which step, what the player chose), published on the global bus.
class Events {
public:
    static constexpr std::string_view TypeFullName = "Velmora.UserPrivacy.Analytics.Events";

    static constexpr const char* ClickStep = "Click";
    static constexpr const char* ImpressionStep = "Impression";
    static constexpr const char* LoginMenuContext = "login_menu";

    // NoAdPermissionRequiredResult is what GdprState reports when the flow ends for lack of
    // policies.
    struct UserPrivacyEventBase {
        static constexpr const char* GaveAdPermissionResult = "gave_ad_permission";
        static constexpr const char* DeniedAdPermissionResult = "denied_ad_permission";
        static constexpr const char* NoAdPermissionRequiredResult = "no_ad_permission_required";
    };
    struct CMP {
        static constexpr const char* CmpContext = "ad_consent_cmp";
        static constexpr const char* CmpSettingsContext = "settings_cmp";
    };
    // The start-up popup reports under TargetedAdsContext and the reward offer under
    // TargetedAdsOfferWallContext, which tells the same popup apart by place.
    struct TargetedAds {
        static constexpr const char* TargetedAdsContext = "ad_consent_velmora";
        static constexpr const char* TargetedAdsSettingsContext = "settings_velmora";
        static constexpr const char* TargetedAdsOfferWallContext = "offerwall_velmora";
    };
    struct ATT {
        static constexpr const char* ATTContext = "ATT";
    };

    Events(std::string context, std::string step, std::optional<std::string> clickResult)
        : Context(std::move(context)), Step(std::move(step)), ClickResult(std::move(clickResult)) {}

    std::string Context;
    std::string Step;
    // None for an impression.
    std::optional<std::string> ClickResult;

    static void ReportPrivacyEvents(std::string context, std::string step, std::optional<std::string> clickResult);
    // The click result for an answer: given or denied.
    static const char* AdPermissionResult(bool given) {
        // An answer of true gives gave_ad_permission, false gives denied_ad_permission.
        return given ? UserPrivacyEventBase::GaveAdPermissionResult : UserPrivacyEventBase::DeniedAdPermissionResult;
    }
};

}  // namespace Velmora::UserPrivacy::Analytics
