/*
 * Describes a lobby button's cross-promotion as a list of value groups that AttributionUseCase
 * merges and sends. The parameters come from a builder when the placement is made, and the groups
 * are built anew for each impression or click.
 */
#pragma once

#include "analytics/attribution/crosspromotions/AttributionParametersBuilder.h"
#include "analytics/attribution/crosspromotions/AttributionUseCase.h"
#include "analytics/attribution/crosspromotions/parametersproviders/AvailableInput.h"
#include "analytics/attribution/crosspromotions/parametersproviders/Common.h"
#include "analytics/attribution/crosspromotions/parametersproviders/LobbyButton.h"
#include "analytics/attribution/crosspromotions/parametersproviders/Mapped.h"

namespace QV_AppsFlyer::CrossPromotions {

// The lobby button that promotes another app.
template <class T>
class AppsFlyerLobbyButtonAttribution final : public AttributionUseCase<T> {
public:
    // The builder is used only during construction and not kept. No link error is passed on, so
    // LinkError() stays empty for this placement.
    AppsFlyerLobbyButtonAttribution(AttributionParametersBuilder& builder, AppsFlyerManager<T>* manager)
        : AttributionUseCase<T>(builder.Build(), manager) {}

protected:
    typename AttributionUseCase<T>::ProviderList GetParametersProviders() override {
        typename AttributionUseCase<T>::ProviderList providers;
        providers.push_back(std::make_unique<ParametersProviders::LobbyButton>());
        providers.push_back(std::make_unique<ParametersProviders::Common>());
        providers.push_back(std::make_unique<ParametersProviders::Mapped>(this->parameters, this->SiteId()));
        // Must stay last: a link value under af_channel, for example, then replaces the button's
        // own channel.
        providers.push_back(std::make_unique<ParametersProviders::AvailableInput>(this->parameters.parametersDict));
        return providers;
    }
};

}  // namespace QV_AppsFlyer::CrossPromotions
