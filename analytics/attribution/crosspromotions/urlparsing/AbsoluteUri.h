#pragma once

#include <optional>
#include <string>

namespace QV_AppsFlyer::CrossPromotions::UrlParsing {

// A link that names its scheme ("https://host/path?query"), with its query (the text after the
// first "?" and before any "#", without either).
struct AbsoluteUri {
    std::string Text;
    std::string Query;

    // Nothing, with why in error, for a relative link, spaces or control characters, or an
    // http(s) link without a host.
    static std::optional<AbsoluteUri> Read(const std::string& text, std::string& error);
};

}  // namespace QV_AppsFlyer::CrossPromotions::UrlParsing
