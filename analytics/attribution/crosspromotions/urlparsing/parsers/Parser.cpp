/*
 * Checks that the link is absolute, has the subclass split its query into a map, then picks the
 * app id out of that map.
 */
#include "analytics/attribution/crosspromotions/urlparsing/parsers/Parser.h"

namespace QV_AppsFlyer::CrossPromotions::UrlParsing::Parsers {

ParsedUrl Parser::Parse() {
    // Cleared first, so the reason of an earlier Parse cannot remain; an empty link therefore
    // returns without an error.
    error.clear();
    if (urlString.empty()) return ParsedUrl::NullObject();
    const std::optional<AbsoluteUri> uri = AbsoluteUri::Read(urlString, error);
    if (!uri) return ParsedUrl::NullObject();
    ParsedUrl parsed;
    parsed.Parameters = GetParameters(*uri);
    // Needs the map filled by the line before: "id=app1&c=x" gives "app1".
    parsed.DestinationAppId = GetAppId(*uri, parsed.Parameters);
    return parsed;
}

std::map<std::string, std::string> Parser::GetParameters(const AbsoluteUri& uri) {
    if (uri.Query.empty()) return {};
    return QueryStringAsDictionary(uri.Query);
}

std::string Parser::GetAppId(const AbsoluteUri&, const std::map<std::string, std::string>& parameters) {
    const auto id = parameters.find("id");
    return id != parameters.end() ? id->second : std::string();
}

}  // namespace QV_AppsFlyer::CrossPromotions::UrlParsing::Parsers
