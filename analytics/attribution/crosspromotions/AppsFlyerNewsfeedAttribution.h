/*
 * Turns a news-feed item's promotion link into an attribution placement. The link is read once,
 * during construction, and both its parameters and any reading error go to AttributionUseCase,
 * which sends nothing when there is an error. For each impression or click, the item's flags, the
 * fixed values and the link's values are put together again.
 */
#pragma once

#include <string>

#include "analytics/attribution/crosspromotions/AttributionUseCase.h"
#include "analytics/attribution/crosspromotions/parametersproviders/AvailableInput.h"
#include "analytics/attribution/crosspromotions/parametersproviders/Common.h"
#include "analytics/attribution/crosspromotions/parametersproviders/Mapped.h"
#include "analytics/attribution/crosspromotions/parametersproviders/Newsfeed.h"
#include "analytics/attribution/crosspromotions/urlparsing/UrlAttributionParametersBuilder.h"

namespace QV_AppsFlyer::CrossPromotions {

// A news-feed item that promotes another app through its promotion link.
template <class T>
class AppsFlyerNewsfeedAttribution final : public AttributionUseCase<T> {
public:
    // Delegates to the private constructor so that one reading of the link supplies both the
    // parameters and the error to the base class.
    AppsFlyerNewsfeedAttribution(std::string urlString_, bool isUrgent_, bool isVideo_, AppsFlyerManager<T>* manager)
        : AppsFlyerNewsfeedAttribution(ReadLink(urlString_), urlString_, isUrgent_, isVideo_, manager) {}

    const std::string& UrlString() const { return urlString; }

protected:
    typename AttributionUseCase<T>::ProviderList GetParametersProviders() override {
        typename AttributionUseCase<T>::ProviderList providers;
        providers.push_back(std::make_unique<ParametersProviders::Newsfeed>(isUrgent, isVideo));
        providers.push_back(std::make_unique<ParametersProviders::Common>());
        // SiteId() is asked at each send, so a placement made before the manager's Initialize
        // still picks up the application id later.
        providers.push_back(std::make_unique<ParametersProviders::Mapped>(this->parameters, this->SiteId()));
        // Last, so the link wins over the groups above: its own af_adset would replace the urgent
        // or non_urgent set from isUrgent.
        providers.push_back(std::make_unique<ParametersProviders::AvailableInput>(this->parameters.parametersDict));
        return providers;
    }

private:
    struct ReadResult {
        AttributionParameters parameters;
        std::string error;
    };

    static ReadResult ReadLink(const std::string& link) {
        UrlParsing::UrlAttributionParametersBuilder builder(link);
        // Build runs first and Error is asked afterwards, so the error belongs to this reading.
        AttributionParameters parameters = builder.Build();
        return {std::move(parameters), builder.Error()};
    }

    AppsFlyerNewsfeedAttribution(ReadResult read, std::string urlString_, bool isUrgent_, bool isVideo_, AppsFlyerManager<T>* manager)
        : AttributionUseCase<T>(std::move(read.parameters), manager, std::move(read.error)),
          urlString(std::move(urlString_)),
          isUrgent(isUrgent_),
          isVideo(isVideo_) {}

    std::string urlString;
    bool isUrgent;
    bool isVideo;
};

}  // namespace QV_AppsFlyer::CrossPromotions
