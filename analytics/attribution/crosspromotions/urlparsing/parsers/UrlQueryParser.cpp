/*
 * Splits a query into a map of decoded keys and values. Splitting comes before decoding, so an
 * encoded "&" or "=" ("%26", "%3D") stays inside its key or value.
 */
#include "analytics/attribution/crosspromotions/urlparsing/parsers/UrlQueryParser.h"

#include <cctype>

namespace QV_AppsFlyer::CrossPromotions::UrlParsing::Parsers {

namespace {

// Gives 0 to 15 for a hex digit of either case and -1 for other characters, which Decode uses as
// its test.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

}  // namespace

std::string UrlQueryParser::Decode(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, the byte of "/".
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

std::map<std::string, std::string> UrlQueryParser::QueryStringAsDictionary(const std::string& query) {
    std::map<std::string, std::string> values;
    std::size_t start = 0;
    // With "<=", an empty query or a trailing "&" yields one last empty item, dropped for having
    // no "="; start then passes size() and the loop ends.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string item = query.substr(start, end - start);
        // The first "=" splits the item: "a=b=c" gives key "a" and value "b=c".
        const std::size_t equals = item.find('=');
        if (equals != std::string::npos) {
            const std::string key = Decode(item.substr(0, equals));
            const std::string value = Decode(item.substr(equals + 1));
            if (!key.empty() && !value.empty()) {
                auto [entry, inserted] = values.emplace(key, value);
                // "id=1&id=2" ends as "1,2" under "id".
                if (!inserted) entry->second += "," + value;
            }
        }
        start = end + 1;
    }
    return values;
}

}  // namespace QV_AppsFlyer::CrossPromotions::UrlParsing::Parsers
