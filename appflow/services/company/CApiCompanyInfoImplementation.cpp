/*
 * Forwards the company page requests to the entry points of the native library. Each override
 * picks its entry point from the one shared function table and passes it to a helper, which looks
 * up the call and makes it only when the lookup gives something. The two pages that need a game
 * identifier use a second helper that also passes the text.
 */
#include "appflow/services/company/CApiCompanyInfoImplementation.h"

#include "platform/libraries/VlServicesFunctions.h"

namespace Velmora::Services {

namespace {

using Engine::Platform::VlServicesFunctions;

// A template, so that it accepts whatever type the table gives an entry point. When Get returns
// null the request ends here, and the caller gets no sign that the page stayed closed.
template <class Function>
void CallPage(Function& entryPoint) {
    if (auto call = entryPoint.Get()) call();
}

template <class Function>
void CallSupportPage(Function& entryPoint, const std::string& gameID) {
    // The pointer comes from the caller's string and is good only while that string lives
    // unchanged.
    if (auto call = entryPoint.Get()) call(gameID.c_str());
}

VlServicesFunctions& Native() { return VlServicesFunctions::Instance(); }

}  // namespace

void CApiCompanyInfoImplementation::DisplayCustomerSupportPage() { CallPage(Native().displayCustomerSupportPage); }
void CApiCompanyInfoImplementation::DisplayMoreGamesPage() { CallPage(Native().displayMoreGamesPage); }
void CApiCompanyInfoImplementation::DisplayCorporateInfo() { CallPage(Native().displayCorporateInfo); }
void CApiCompanyInfoImplementation::DisplayPrivacyPolicy() { CallPage(Native().displayPrivacyPolicy); }
void CApiCompanyInfoImplementation::DisplayTermsAndConditions() { CallPage(Native().displayTermsAndConditions); }
void CApiCompanyInfoImplementation::DisplayAccountDeletionInfo() { CallPage(Native().displayAccountDeletionInfo); }
void CApiCompanyInfoImplementation::DisplayTessalyCustomerSupportPage(const std::string& gameID) {
    CallSupportPage(Native().displayTessalyCustomerSupportPage, gameID);
}
void CApiCompanyInfoImplementation::DisplayTessalyPrivacyPolicy() { CallPage(Native().displayTessalyPrivacyPolicy); }
void CApiCompanyInfoImplementation::DisplayTessalyTermsAndConditions() { CallPage(Native().displayTessalyTermsAndConditions); }
void CApiCompanyInfoImplementation::DisplayOrvaneCustomerSupportPage(const std::string& gameID) {
    CallSupportPage(Native().displayOrvaneCustomerSupportPage, gameID);
}
void CApiCompanyInfoImplementation::DisplayOrvanePrivacyPolicy() { CallPage(Native().displayOrvanePrivacyPolicy); }
void CApiCompanyInfoImplementation::DisplayOrvaneTermsAndConditions() { CallPage(Native().displayOrvaneTermsAndConditions); }

}  // namespace Velmora::Services
