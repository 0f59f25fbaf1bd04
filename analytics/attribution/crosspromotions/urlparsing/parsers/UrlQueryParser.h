#pragma once

#include "analytics/attribution/crosspromotions/urlparsing/parsers/Parser.h"

namespace QV_AppsFlyer::CrossPromotions::UrlParsing::Parsers {

// Reads a query as "key=value" items split by "&". Keys and values are decoded: "+" is a space
// and "%XY" the byte XY; a "%" not followed by two hex digits stays as written. An item without
// "=" names no key and is dropped, as are items with an empty key or an empty value. The values
// of a repeated key are joined with commas, in the link's order.
class UrlQueryParser final : public Parser {
public:
    using Parser::Parser;

    static std::string Decode(const std::string& text);

protected:
    std::map<std::string, std::string> QueryStringAsDictionary(const std::string& query) override;
};

}  // namespace QV_AppsFlyer::CrossPromotions::UrlParsing::Parsers
