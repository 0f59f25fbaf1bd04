#include "analytics/events/ClientInit.h"

#include "analytics/defaults/QuennelDefaults.h"
#include "analytics/events/DeferredFill.h"

namespace Velmora::QuennelEvents {

void ClientInit::Fill(SendMode mode, TransmitResponseCallback callback) {
    if (!IsSet(1)) SetBundleId(QuennelDefaults::BundleId());
    if (!IsSet(2)) SetClientGameVersion(QuennelDefaults::ClientGameVersion());
    if (!IsSet(3)) SetClientModuleVersion(QuennelDefaults::ClientModuleVersion());
    if (!IsSet(5)) SetDeviceArchitecture(QuennelDefaults::DeviceArchitecture());
    if (!IsSet(6)) SetDeviceDisplayHeight(QuennelDefaults::DeviceDisplayHeight());
    if (!IsSet(7)) SetDeviceDisplayWidth(QuennelDefaults::DeviceDisplayWidth());
    if (!IsSet(9)) SetDeviceLanguage(QuennelDefaults::DeviceLanguage());
    if (!IsSet(10)) SetDeviceName(QuennelDefaults::DeviceName());
    if (!IsSet(11)) SetDeviceNrCores(QuennelDefaults::DeviceNrCores());
    if (!IsSet(12)) SetDeviceRam(QuennelDefaults::DeviceRam());
    if (!IsSet(13)) SetDeviceType(QuennelDefaults::DeviceType());
    if (!IsSet(14)) SetOsVersion(QuennelDefaults::OsVersion());
    if (!IsSet(15)) SetPlatform(QuennelDefaults::Platform());
    if (!IsSet(16)) SetTimezone(QuennelDefaults::Timezone());
    if (!IsSet(17)) SetVendorId(QuennelDefaults::VendorId());
    QuennelLogger& logger = Logger();
    if (!IsSet(0) && !askedTracking) {
        auto later = std::make_shared<ClientInit>(*this);
        later->askedTracking = true;
        QuennelDefaults::AdvertisingTrackingEnabled(logger, [later, mode, callback, &logger](bool enabled) {
            ContinueFillLater(later, [enabled, mode, callback](ClientInit& record) {
                record.SetAdvertisingTrackingEnabled(enabled);
                record.Fill(mode, callback);
            }, logger);
        });
        return;
    }
    if (!IsSet(8) && !askedDeviceId) {
        // Asked once: an empty answer leaves "device_id" unset and the record goes without it.
        auto later = std::make_shared<ClientInit>(*this);
        later->askedDeviceId = true;
        QuennelDefaults::DeviceId(logger, [later, mode, callback, &logger](std::string id) {
            ContinueFillLater(later, [id, mode, callback](ClientInit& record) {
                if (!id.empty()) record.SetDeviceId(id);
                record.Fill(mode, callback);
            }, logger);
        });
        return;
    }
    WarnIfTooBig(4, country, "Country", 50);
    Send(mode, std::move(callback));
}

std::string ClientInit::Serialize() const {
    std::string members;
    if (IsSet(0)) Append(members, "advertising_tracking_enabled", advertisingTrackingEnabled);
    if (IsSet(1)) Append(members, "bundle_id", bundleId);
    if (IsSet(2)) Append(members, "client_game_version", clientGameVersion);
    if (IsSet(3)) Append(members, "client_module_version", clientModuleVersion);
    if (IsSet(4)) Append(members, "country", country);
    if (IsSet(5)) Append(members, "device_architecture", deviceArchitecture);
    if (IsSet(6)) AppendNumber(members, "device_display_height", deviceDisplayHeight);
    if (IsSet(7)) AppendNumber(members, "device_display_width", deviceDisplayWidth);
    if (IsSet(8)) Append(members, "device_id", deviceId);
    if (IsSet(9)) Append(members, "device_language", deviceLanguage);
    if (IsSet(10)) Append(members, "device_name", deviceName);
    if (IsSet(11)) Append(members, "device_nr_cores", deviceNrCores);
    if (IsSet(12)) Append(members, "device_ram", deviceRam);
    if (IsSet(13)) Append(members, "device_type", deviceType);
    if (IsSet(14)) Append(members, "os_version", osVersion);
    if (IsSet(15)) Append(members, "platform", platform);
    if (IsSet(16)) Append(members, "timezone", timezone);
    if (IsSet(17)) Append(members, "vendor_id", vendorId);
    return "{" + members + "}";
}

}  // namespace Velmora::QuennelEvents
