#pragma once

#include <map>
#include <string>

#include "analytics/attribution/crosspromotions/urlparsing/AbsoluteUri.h"
#include "analytics/attribution/crosspromotions/urlparsing/ParsedUrl.h"

namespace QV_AppsFlyer::CrossPromotions::UrlParsing::Parsers {

// Reads a promotion link. An empty link reads as ParsedUrl::NullObject; a link that is not an
// absolute address is refused: it reads as NullObject too, and Error says why.
class Parser {
public:
    explicit Parser(std::string urlString_) : urlString(std::move(urlString_)) {}
    virtual ~Parser() = default;

    ParsedUrl Parse();
    // Empty unless the last Parse refused the link.
    const std::string& Error() const { return error; }

    std::map<std::string, std::string> GetParameters(const AbsoluteUri& uri);
    std::string GetAppId(const AbsoluteUri& uri, const std::map<std::string, std::string>& parameters);

protected:
    virtual std::map<std::string, std::string> QueryStringAsDictionary(const std::string& query) = 0;

    std::string urlString;

private:
    std::string error;
};

}  // namespace QV_AppsFlyer::CrossPromotions::UrlParsing::Parsers
