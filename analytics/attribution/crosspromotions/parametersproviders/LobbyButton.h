#pragma once

#include <string>

#include "analytics/attribution/crosspromotions/_DefaultValues.h"
#include "analytics/attribution/crosspromotions/parametersproviders/ParametersProvider.h"

namespace QV_AppsFlyer::CrossPromotions::ParametersProviders {

// The lobby button's placement: its channel, a non-urgent banner.
class LobbyButton : public ParametersProvider {
public:
    LobbyButton() : LobbyButton(_DefaultValues::LobbyButtonChannel) {}
    std::map<std::string, std::string> GetParameters() override;

protected:
    explicit LobbyButton(std::string channel_) : channel(std::move(channel_)) {}

private:
    std::string channel;
};

// The rewarded lobby button: as the lobby button, on a channel of its own.
class Incentivized_LobbyButton final : public LobbyButton {
public:
    Incentivized_LobbyButton() : LobbyButton(_DefaultValues::IncentivizedLobbyButtonChannel) {}
};

}  // namespace QV_AppsFlyer::CrossPromotions::ParametersProviders
