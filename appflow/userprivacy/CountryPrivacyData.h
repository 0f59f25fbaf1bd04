#pragma once

#include <filesystem>
#include <string>

namespace Velmora::UserPrivacy {

// The four country lists of the serverless consent service, each the text of one content file
// with a code per line.
struct CountryPrivacyData {
    std::string CmpCountries;
    std::string OptInCountries;
    std::string OptOutCountries;
    std::string OptOutStates;

    // Reads content/privacy/<Name>.txt under the content root. Throws Engine::ContentError naming
    // the file when one is missing or holds a carriage return.
    static CountryPrivacyData Load(const std::filesystem::path& contentRoot);
};

}  // namespace Velmora::UserPrivacy
