#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "appflow/services/company/CompanyInfoImplementation.h"
#include "appflow/services/company/SupportFormAddresses.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Velmora::Services {

// The maker's company pages and support forms for the screens that link to them. The component
// makes itself the process-wide instance when it is created, keeps its object across scene
// loads and opens the pages through a CApiCompanyInfoImplementation on the same object; the
// support and feedback forms open in the in-app web page. Main thread.
//
// Instance() is null before the component exists and after it is gone, and says so in the log:
//     if (CompanyInfoManager* company = CompanyInfoManager::Instance()) company->DisplayTessalyPrivacyPolicy();
class CompanyInfoManager final : public Engine::Component {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Services.CompanyInfoManager";

    static constexpr const char* IOSDevice = "ig_device_ios";
    static constexpr const char* AndroidDevice = "ig_device_android";
    static constexpr const char* KindleDevice = "ig_device_kindle";
    static constexpr const char* ComputerDevice = "ig_device_computer";
    static constexpr const char* OtherDevice = "ig_device_other";
    static constexpr const char* MobileConnection = "connection-type_mobile";
    static constexpr const char* WifiConnection = "connection-type_wifi";
    static constexpr const char* ReviewFormID = SupportFormAddresses::ReviewFormID;

    CompanyInfoManager() = default;
    // Settings given here are used instead of those in content (tests).
    explicit CompanyInfoManager(SupportFormSettings settings);

    static CompanyInfoManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Puts a CApiCompanyInfoImplementation on this object (once) and uses it.
    void Initialize();

    void DisplayCustomerSupportPage();
    // The support form filled in for this player and device, in the in-app web page.
    void DisplayCustomerSupportPage(bool isFirstTierGame, const std::string& gameID, const std::string& userID,
                                    const std::string& countryCode, const std::string& language);
    void DisplayMoreGamesPage();
    void DisplayCorporateInfo();
    void DisplayPrivacyPolicy();
    void DisplayTermsAndConditions();
    void DisplayAccountDeletionInfo();
    void DisplayTessalyCustomerSupportPage(const std::string& gameID);
    void DisplayTessalyPrivacyPolicy();
    void DisplayTessalyTermsAndConditions();
    void DisplayOrvaneCustomerSupportPage(const std::string& gameID);
    void DisplayOrvanePrivacyPolicy();
    void DisplayOrvaneTermsAndConditions();
    // The feedback form, in the in-app web page.
    void DisplayFeedbackPage(const std::string& gameReviewsID, const std::string& subject);

    // The support site's form address and the feedback mailbox; empty when the settings did not load.
    std::string CustomerSupportUrl() const;
    std::string ReviewsEmail() const;

    // The form's platform value for this device, or for the given platform and model.
    static std::string GetDevicePlatform();
    static std::string GetDevicePlatform(Engine::RuntimePlatform platform, const std::string& deviceModel);
    static bool IsKindle();
    static bool IsKindle(const std::string& deviceModel);
    static std::string GetOSCode();
    // The form's connection value for this device: mobile, wifi or empty when offline.
    static std::string GetConnectionType();

    // Kept silent, as the shipped component is.
    static void Log(std::string_view /*text*/) {}

private:
    void SetImplementation();
    CompanyInfoImplementation* Implementation() const;

    Engine::Ref<CompanyInfoImplementation> implementation;
    std::optional<SupportFormSettings> settings;
};

}  // namespace Velmora::Services
