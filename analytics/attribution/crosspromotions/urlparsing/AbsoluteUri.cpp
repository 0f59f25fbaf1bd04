/*
 * Checks that a text is an absolute address and cuts out its query, undecoded. Read returns
 * nothing and fills error at the first check that fails; on success it leaves error untouched.
 */
#include "analytics/attribution/crosspromotions/urlparsing/AbsoluteUri.h"

#include <algorithm>
#include <cctype>

namespace QV_AppsFlyer::CrossPromotions::UrlParsing {

namespace {

// std::tolower needs a value in the unsigned char range, hence the lambda's parameter type.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<AbsoluteUri> AbsoluteUri::Read(const std::string& text, std::string& error) {
    // As unsigned values, bytes from 0x80 up pass this test, so UTF-8 letters are not refused.
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        error = "the link \"" + text + "\" holds spaces or control characters";
        return std::nullopt;
    }
    const std::size_t colon = text.find(':');
    const auto schemeCharacter = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    // An empty text has no colon, so text[0] is not reached.
    const bool hasScheme = colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(text[0])) &&
                           std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), schemeCharacter);
    if (!hasScheme || colon + 1 == text.size()) {
        error = "the link \"" + text + "\" is not an absolute address (it names no scheme)";
        return std::nullopt;
    }
    const std::string scheme = Lower(text.substr(0, colon));
    if (scheme == "http" || scheme == "https") {
        const bool hasHost = text.compare(colon + 1, 2, "//") == 0 && colon + 3 < text.size() && text[colon + 3] != '/' &&
                             text[colon + 3] != '?' && text[colon + 3] != '#';
        if (!hasHost) {
            error = "the link \"" + text + "\" names no host";
            return std::nullopt;
        }
    }
    AbsoluteUri uri{text, ""};
    const std::size_t end = text.find('#');
    const std::size_t question = text.find('?');
    if (question != std::string::npos && question < end) uri.Query = text.substr(question + 1, end == std::string::npos ? end : end - question - 1);
    return uri;
}

}  // namespace QV_AppsFlyer::CrossPromotions::UrlParsing
