/*
 * Loads four lists of country or state codes as raw text and checks each file before accepting it;
 * the first bad file throws, so no partly filled result is returned.
 */
#include "appflow/userprivacy/CountryPrivacyData.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentError.h"

namespace Velmora::UserPrivacy {

namespace {

std::string ReadList(const std::filesystem::path& contentRoot, const char* name) {
    const std::string display = std::string("content/privacy/") + name + ".txt";
    // Binary mode keeps line ends untranslated, so the carriage return check below also sees the
    // real bytes on Windows.
    std::ifstream file(contentRoot / "privacy" / (std::string(name) + ".txt"), std::ios::binary);
    if (!file) throw Engine::ContentError(display, "", "the file is missing or unreadable");
    std::ostringstream text;
    text << file.rdbuf();
    std::string list = text.str();
    // Codes are split on line feeds alone: a carriage return would stick to every code.
    if (list.find('\r') != std::string::npos) throw Engine::ContentError(display, "", "carriage return found; lines must end with a line feed only");
    return list;
}

}  // namespace

CountryPrivacyData CountryPrivacyData::Load(const std::filesystem::path& contentRoot) {
    // The values fill the fields by position; as all four are strings, a swapped pair would still
    // compile.
    return CountryPrivacyData{ReadList(contentRoot, "CmpCountries"), ReadList(contentRoot, "OptInCountries"),
                              ReadList(contentRoot, "OptOutCountries"), ReadList(contentRoot, "OptOutStates")};
}

}  // namespace Velmora::UserPrivacy
