#pragma once

#include "analytics/events/QuennelRecord.h"

namespace Velmora::QuennelEvents {

// "ua_tracker": where the player came from, as the attribution service reports it.
class UaTracker final : public QuennelRecord {
public:
    UaTracker() : QuennelRecord("ua_tracker") {}

    const std::string& AdGroup() const { return adGroup; }
    void SetAdGroup(const std::optional<std::string>& value) { SetText(0, adGroup, "AdGroup", value); }
    bool IsAdGroupSet() const { return IsSet(0); }
    const std::string& AdId() const { return adId; }
    void SetAdId(const std::optional<std::string>& value) { SetRequiredText(1, adId, "AdId", value); }
    bool IsAdIdSet() const { return IsSet(1); }
    const std::string& Campaign() const { return campaign; }
    void SetCampaign(const std::optional<std::string>& value) { SetText(2, campaign, "Campaign", value); }
    bool IsCampaignSet() const { return IsSet(2); }
    const std::string& DeviceId() const { return deviceId; }
    void SetDeviceId(const std::optional<std::string>& value) { SetRequiredText(3, deviceId, "DeviceId", value); }
    bool IsDeviceIdSet() const { return IsSet(3); }
    const std::string& Network() const { return network; }
    void SetNetwork(const std::optional<std::string>& value) { SetRequiredText(4, network, "Network", value); }
    bool IsNetworkSet() const { return IsSet(4); }

    std::string Serialize() const override;

protected:
    void Fill(SendMode mode, TransmitResponseCallback callback) override;

private:
    std::string adGroup;
    std::string adId;
    std::string campaign;
    std::string deviceId;
    std::string network;
    bool askedDeviceId = false;
};

}  // namespace Velmora::QuennelEvents
