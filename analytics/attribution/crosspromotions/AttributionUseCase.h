#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/attribution/AppsFlyerLogger.h"
#include "analytics/attribution/AppsFlyerManager.h"
#include "analytics/attribution/AttributionData.h"
#include "analytics/attribution/crosspromotions/AttributionParameters.h"
#include "analytics/attribution/crosspromotions/parametersproviders/ParametersProvider.h"
#include "engine/core/Ref.h"

namespace QV_AppsFlyer::CrossPromotions {

// One cross-promotion placement (T is the game's attribution manager): it reports an
// impression or a click with the values of its providers, merged in order so that a later
// provider wins (the link's own values last). A placement whose link was refused sends nothing.
// Main thread.
template <class T>
class AttributionUseCase {
public:
    using ProviderList = std::vector<std::unique_ptr<ParametersProviders::ParametersProvider>>;

    virtual ~AttributionUseCase() = default;

    bool ShouldAttributeWithAppsFlyer() const { return parameters.IsValid(); }
    // Empty unless the placement's link was refused.
    const std::string& LinkError() const { return linkError; }

    void RecordImpression() {
        if (AppsFlyerManager<T>* manager = Sendable()) manager->RecordCrossPromoteImpression(CreateAttributionData());
    }
    void AttributeAndOpenStore() {
        if (AppsFlyerManager<T>* manager = Sendable()) manager->AttributeAndOpenStore(CreateAttributionData());
    }

    AttributionData CreateAttributionData() {
        AttributionData data;
        data.DestinationAppId = parameters.destinationAppId;
        data.CampaignId = parameters.campaignId.value_or("");
        for (const auto& provider : GetParametersProviders()) {
            if (!provider) continue;
            for (auto& [key, value] : provider->GetParameters()) data.Parameters[key] = value;
        }
        std::string description = "CreateAttributionData: AttributionData created:\nDestinationAppId: " + data.DestinationAppId +
                                  "\nCampaignId: " + data.CampaignId;
        for (const auto& [key, value] : data.Parameters) description += "\n" + key + ": " + value;
        AppsFlyerLogger::Log(description);
        return data;
    }

protected:
    AttributionUseCase(AttributionParameters parameters_, AppsFlyerManager<T>* manager, std::string linkError_ = {})
        : parameters(std::move(parameters_)), appsFlyerManager(manager), linkError(std::move(linkError_)) {}

    virtual ProviderList GetParametersProviders() = 0;
    // The promoting app, as the attribution service's site id.
    std::string SiteId() const {
        const AppsFlyerManager<T>* manager = appsFlyerManager.Get();
        return manager != nullptr ? manager->GetApplicationId() : std::string();
    }

    AttributionParameters parameters;
    Engine::Ref<AppsFlyerManager<T>> appsFlyerManager;

private:
    AppsFlyerManager<T>* Sendable() {
        if (!linkError.empty()) {
            AppsFlyerLogger::LogError("Cross-promotion not sent: " + linkError);
            return nullptr;
        }
        return appsFlyerManager.Get();
    }

    std::string linkError;
};

}  // namespace QV_AppsFlyer::CrossPromotions
