#include "analytics/events/UaTracker.h"

#include "analytics/defaults/QuennelDefaults.h"
#include "analytics/events/DeferredFill.h"

namespace Velmora::QuennelEvents {

void UaTracker::Fill(SendMode mode, TransmitResponseCallback callback) {
    if (!IsSet(3) && !askedDeviceId) {
        // Asked once: an empty answer leaves the member unset and the record goes without it.
        auto later = std::make_shared<UaTracker>(*this);
        later->askedDeviceId = true;
        QuennelLogger& logger = Logger();
        QuennelDefaults::DeviceId(logger, [later, mode, callback, &logger](std::string id) {
            ContinueFillLater(later, [id, mode, callback](UaTracker& record) {
                if (!id.empty()) record.SetDeviceId(id);
                record.Fill(mode, callback);
            }, logger);
        });
        return;
    }
    WarnIfTooBig(0, adGroup, "AdGroup");
    WarnIfMissing(1, "AdId");
    WarnIfTooBig(1, adId, "AdId");
    WarnIfTooBig(2, campaign, "Campaign");
    WarnIfMissing(4, "Network");
    WarnIfTooBig(4, network, "Network");
    Send(mode, std::move(callback));
}

std::string UaTracker::Serialize() const {
    std::string members;
    if (IsSet(0)) Append(members, "ad_group", adGroup);
    if (IsSet(1)) Append(members, "ad_id", adId);
    if (IsSet(2)) Append(members, "campaign", campaign);
    if (IsSet(3)) Append(members, "device_id", deviceId);
    if (IsSet(4)) Append(members, "network", network);
    return "{" + members + "}";
}

}  // namespace Velmora::QuennelEvents
