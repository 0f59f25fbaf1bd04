/*
 * Turns the stored promotion link into attribution parameters: the query parser reads the link,
 * three known keys fill named fields, and the whole map is handed on beside them.
 */
#include "analytics/attribution/crosspromotions/urlparsing/UrlAttributionParametersBuilder.h"

#include "analytics/attribution/AppsFlyerLogger.h"
#include "analytics/attribution/crosspromotions/urlparsing/parsers/UrlQueryParser.h"

namespace QV_AppsFlyer::CrossPromotions::UrlParsing {

namespace {

std::optional<std::string> Value(const std::map<std::string, std::string>& values, const char* key) {
    // An absent key gives nullopt, not an empty text. The parser drops empty values, so a value
    // found here has at least one character.
    const auto found = values.find(key);
    return found != values.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

}  // namespace

AttributionParameters UrlAttributionParametersBuilder::Build() {
    Parsers::UrlQueryParser parser(urlString);
    const ParsedUrl parsed = parser.Parse();
    // The parser is local to this call, so its reason is copied out; a link that reads well clears
    // the reason of an earlier Build.
    error = parser.Error();
    if (!error.empty()) AppsFlyerLogger::LogError("Cross-promotion link refused: " + error);
    AttributionParameters parameters;
    parameters.destinationAppId = parsed.DestinationAppId;
    parameters.campaignId = Value(parsed.Parameters, "c");
    parameters.originAppName = Value(parsed.Parameters, "af_sub2");
    parameters.destinationAppName = Value(parsed.Parameters, "af_sub3");
    parameters.parametersDict = parsed.Parameters;
    return parameters;
}

}  // namespace QV_AppsFlyer::CrossPromotions::UrlParsing
