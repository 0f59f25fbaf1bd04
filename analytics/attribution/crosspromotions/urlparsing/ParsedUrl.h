#pragma once

#include <map>
#include <string>

namespace QV_AppsFlyer::CrossPromotions::UrlParsing {

// A promotion link read: the promoted app's id ("" without one) and the link's values.
struct ParsedUrl {
    std::string DestinationAppId;
    std::map<std::string, std::string> Parameters;

    // A new empty record on every read.
    static ParsedUrl NullObject() { return {}; }
};

}  // namespace QV_AppsFlyer::CrossPromotions::UrlParsing
