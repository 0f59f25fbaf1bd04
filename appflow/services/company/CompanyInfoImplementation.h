/*
 * Sets the interface between the screens' page requests and the code that opens the pages. No
 * operation returns a result, so a caller cannot tell whether a page opened.
 */
#pragma once

#include <string>

namespace Velmora::Services {

// Opens the maker's company and legal pages. Main thread.
class CompanyInfoImplementation {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~CompanyInfoImplementation() = default;

    virtual void DisplayCustomerSupportPage() = 0;
    virtual void DisplayMoreGamesPage() = 0;
    virtual void DisplayCorporateInfo() = 0;
    virtual void DisplayPrivacyPolicy() = 0;
    virtual void DisplayTermsAndConditions() = 0;
    virtual void DisplayAccountDeletionInfo() = 0;
    // Unlike the general support page, this one needs the game's identifier.
    virtual void DisplayTessalyCustomerSupportPage(const std::string& gameID) = 0;
    virtual void DisplayTessalyPrivacyPolicy() = 0;
    virtual void DisplayTessalyTermsAndConditions() = 0;
    virtual void DisplayOrvaneCustomerSupportPage(const std::string& gameID) = 0;
    virtual void DisplayOrvanePrivacyPolicy() = 0;
    virtual void DisplayOrvaneTermsAndConditions() = 0;
};

}  // namespace Velmora::Services
