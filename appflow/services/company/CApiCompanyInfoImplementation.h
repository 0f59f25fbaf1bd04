#pragma once

#include <string>
#include <string_view>

#include "appflow/services/company/CompanyInfoImplementation.h"
#include "engine/core/Component.h"

namespace Velmora::Services {

// The company pages of the maker's library "vlservices": each operation calls the vl_display
// entry point of the same name. A missing library or entry point is logged once and the page
// does not open.
class CApiCompanyInfoImplementation final : public Engine::Component, public CompanyInfoImplementation {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Services.CApiCompanyInfoImplementation";

    void DisplayCustomerSupportPage() override;
    void DisplayMoreGamesPage() override;
    void DisplayCorporateInfo() override;
    void DisplayPrivacyPolicy() override;
    void DisplayTermsAndConditions() override;
    void DisplayAccountDeletionInfo() override;
    void DisplayTessalyCustomerSupportPage(const std::string& gameID) override;
    void DisplayTessalyPrivacyPolicy() override;
    void DisplayTessalyTermsAndConditions() override;
    void DisplayOrvaneCustomerSupportPage(const std::string& gameID) override;
    void DisplayOrvanePrivacyPolicy() override;
    void DisplayOrvaneTermsAndConditions() override;
};

}  // namespace Velmora::Services
