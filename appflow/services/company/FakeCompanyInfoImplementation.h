/*
 * Satisfies the CompanyInfoImplementation interface with empty bodies, so a caller can request a
 * page through it and simply get control back. It keeps no state, so its methods can be called in
 * any order and any number of times.
 */
#pragma once

#include <string>
#include <string_view>

#include "appflow/services/company/CompanyInfoImplementation.h"
#include "engine/core/Component.h"

namespace Velmora::Services {

// Company pages that open nothing. Nothing installs it.
class FakeCompanyInfoImplementation final : public Engine::Component, public CompanyInfoImplementation {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Services.FakeCompanyInfoImplementation";

    void DisplayCustomerSupportPage() override {}
    void DisplayMoreGamesPage() override {}
    void DisplayCorporateInfo() override {}
    void DisplayPrivacyPolicy() override {}
    void DisplayTermsAndConditions() override {}
    void DisplayAccountDeletionInfo() override {}
    // The game id is accepted to match the interface and then ignored, so an empty or malformed id
    // makes no difference here. Its parameter name is commented out so that it raises no
    // unused-parameter warning.
    void DisplayTessalyCustomerSupportPage(const std::string& /*gameID*/) override {}
    void DisplayTessalyPrivacyPolicy() override {}
    void DisplayTessalyTermsAndConditions() override {}
    void DisplayOrvaneCustomerSupportPage(const std::string& /*gameID*/) override {}
    void DisplayOrvanePrivacyPolicy() override {}
    void DisplayOrvaneTermsAndConditions() override {}

    // Kept silent, as the shipped component is.
    static void Log(std::string_view /*text*/) {}
};

}  // namespace Velmora::Services
