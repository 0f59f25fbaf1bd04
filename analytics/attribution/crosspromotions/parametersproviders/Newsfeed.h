#pragma once

#include "analytics/attribution/crosspromotions/parametersproviders/ParametersProvider.h"

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

// The news-feed item's placement: its channel, urgent or not, video or banner.
class Newsfeed final : public ParametersProvider {
public:
    Newsfeed(bool isUrgent_, bool isVideo_) : isUrgent(isUrgent_), isVideo(isVideo_) {}
    std::map<std::string, std::string> GetParameters() override;

private:
    bool isUrgent;
    bool isVideo;
};

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
