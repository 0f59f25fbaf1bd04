// The company and legal pages: on the desktop each opens its configured address in the browser.

#include <string>

#include "platform/native/VlServices.h"
#include "platform/native/common/Guarded.h"
#include "platform/native/common/LibraryConfiguration.h"
#include "platform/native/common/PageOpening.h"

namespace {

using Engine::Platform::Native::Guarded;
using Engine::Platform::Native::OpenConfiguredPage;

void OpenPageFor(const char* entryPoint, const char* page) {
    Guarded(entryPoint, [&] { OpenConfiguredPage(page); });
}

void OpenSupportPageFor(const char* entryPoint, const char* page, const char* gameID) {
    Guarded(entryPoint, [&] {
        const std::string game = gameID != nullptr ? gameID : "";
        Engine::Platform::Native::LibraryConfiguration::Log(VL_LOG_INFO, std::string(entryPoint) + " for game \"" + game + "\"");
        OpenConfiguredPage(page);
    });
}

}  // namespace

extern "C" {

VL_EXPORT void vl_displayCustomerSupportPage(void) { OpenPageFor("vl_displayCustomerSupportPage", "CustomerSupportPage"); }
VL_EXPORT void vl_displayMoreGamesPage(void) { OpenPageFor("vl_displayMoreGamesPage", "MoreGamesPage"); }
VL_EXPORT void vl_displayCorporateInfo(void) { OpenPageFor("vl_displayCorporateInfo", "CorporateInfo"); }
VL_EXPORT void vl_displayPrivacyPolicy(void) { OpenPageFor("vl_displayPrivacyPolicy", "PrivacyPolicy"); }
VL_EXPORT void vl_displayTermsAndConditions(void) { OpenPageFor("vl_displayTermsAndConditions", "TermsAndConditions"); }
VL_EXPORT void vl_displayAccountDeletionInfo(void) { OpenPageFor("vl_displayAccountDeletionInfo", "AccountDeletionInfo"); }
VL_EXPORT void vl_displayTessalyCustomerSupportPage(const char* gameID) {
    OpenSupportPageFor("vl_displayTessalyCustomerSupportPage", "TessalyCustomerSupportPage", gameID);
}
VL_EXPORT void vl_displayTessalyPrivacyPolicy(void) { OpenPageFor("vl_displayTessalyPrivacyPolicy", "TessalyPrivacyPolicy"); }
VL_EXPORT void vl_displayTessalyTermsAndConditions(void) {
    OpenPageFor("vl_displayTessalyTermsAndConditions", "TessalyTermsAndConditions");
}
VL_EXPORT void vl_displayOrvaneCustomerSupportPage(const char* gameID) {
    OpenSupportPageFor("vl_displayOrvaneCustomerSupportPage", "OrvaneCustomerSupportPage", gameID);
}
VL_EXPORT void vl_displayOrvanePrivacyPolicy(void) { OpenPageFor("vl_displayOrvanePrivacyPolicy", "OrvanePrivacyPolicy"); }
VL_EXPORT void vl_displayOrvaneTermsAndConditions(void) {
    OpenPageFor("vl_displayOrvaneTermsAndConditions", "OrvaneTermsAndConditions");
}

}  // extern "C"
