#pragma once

#include "analytics/events/QuennelRecord.h"

namespace Velmora::QuennelEvents {

// "client_init": the device and application, filled from QuennelDefaults where the caller left a
// member unset. The advertising facts are asked for once each and may arrive in a later frame.
class ClientInit final : public QuennelRecord {
public:
    ClientInit() : QuennelRecord("client_init") {}

    bool AdvertisingTrackingEnabled() const { return advertisingTrackingEnabled; }
    void SetAdvertisingTrackingEnabled(bool value) { SetValue(0, advertisingTrackingEnabled, "AdvertisingTrackingEnabled", value); }
    bool IsAdvertisingTrackingEnabledSet() const { return IsSet(0); }
    const std::string& BundleId() const { return bundleId; }
    void SetBundleId(const std::optional<std::string>& value) { SetRequiredText(1, bundleId, "BundleId", value); }
    bool IsBundleIdSet() const { return IsSet(1); }
    const std::string& ClientGameVersion() const { return clientGameVersion; }
    void SetClientGameVersion(const std::optional<std::string>& value) { SetText(2, clientGameVersion, "ClientGameVersion", value); }
    bool IsClientGameVersionSet() const { return IsSet(2); }
    const std::string& ClientModuleVersion() const { return clientModuleVersion; }
    void SetClientModuleVersion(const std::optional<std::string>& value) { SetText(3, clientModuleVersion, "ClientModuleVersion", value); }
    bool IsClientModuleVersionSet() const { return IsSet(3); }
    const std::string& Country() const { return country; }
    void SetCountry(const std::optional<std::string>& value) { SetText(4, country, "Country", value); }
    bool IsCountrySet() const { return IsSet(4); }
    const std::string& DeviceArchitecture() const { return deviceArchitecture; }
    void SetDeviceArchitecture(const std::optional<std::string>& value) { SetText(5, deviceArchitecture, "DeviceArchitecture", value); }
    bool IsDeviceArchitectureSet() const { return IsSet(5); }
    double DeviceDisplayHeight() const { return deviceDisplayHeight; }
    void SetDeviceDisplayHeight(double value) { SetValue(6, deviceDisplayHeight, "DeviceDisplayHeight", value); }
    bool IsDeviceDisplayHeightSet() const { return IsSet(6); }
    double DeviceDisplayWidth() const { return deviceDisplayWidth; }
    void SetDeviceDisplayWidth(double value) { SetValue(7, deviceDisplayWidth, "DeviceDisplayWidth", value); }
    bool IsDeviceDisplayWidthSet() const { return IsSet(7); }
    const std::string& DeviceId() const { return deviceId; }
    void SetDeviceId(const std::optional<std::string>& value) { SetRequiredText(8, deviceId, "DeviceId", value); }
    bool IsDeviceIdSet() const { return IsSet(8); }
    const std::string& DeviceLanguage() const { return deviceLanguage; }
    void SetDeviceLanguage(const std::optional<std::string>& value) { SetText(9, deviceLanguage, "DeviceLanguage", value); }
    bool IsDeviceLanguageSet() const { return IsSet(9); }
    const std::string& DeviceName() const { return deviceName; }
    void SetDeviceName(const std::optional<std::string>& value) { SetText(10, deviceName, "DeviceName", value); }
    bool IsDeviceNameSet() const { return IsSet(10); }
    std::int32_t DeviceNrCores() const { return deviceNrCores; }
    void SetDeviceNrCores(std::int32_t value) { SetValue(11, deviceNrCores, "DeviceNrCores", value); }
    bool IsDeviceNrCoresSet() const { return IsSet(11); }
    std::int64_t DeviceRam() const { return deviceRam; }
    void SetDeviceRam(std::int64_t value) { SetValue(12, deviceRam, "DeviceRam", value); }
    bool IsDeviceRamSet() const { return IsSet(12); }
    const std::string& DeviceType() const { return deviceType; }
    void SetDeviceType(const std::optional<std::string>& value) { SetText(13, deviceType, "DeviceType", value); }
    bool IsDeviceTypeSet() const { return IsSet(13); }
    const std::string& OsVersion() const { return osVersion; }
    void SetOsVersion(const std::optional<std::string>& value) { SetText(14, osVersion, "OsVersion", value); }
    bool IsOsVersionSet() const { return IsSet(14); }
    const std::string& Platform() const { return platform; }
    void SetPlatform(const std::optional<std::string>& value) { SetText(15, platform, "Platform", value); }
    bool IsPlatformSet() const { return IsSet(15); }
    const std::string& Timezone() const { return timezone; }
    void SetTimezone(const std::optional<std::string>& value) { SetRequiredText(16, timezone, "Timezone", value); }
    bool IsTimezoneSet() const { return IsSet(16); }
    const std::string& VendorId() const { return vendorId; }
    void SetVendorId(const std::optional<std::string>& value) { SetText(17, vendorId, "VendorId", value); }
    bool IsVendorIdSet() const { return IsSet(17); }

    std::string Serialize() const override;

protected:
    void Fill(SendMode mode, TransmitResponseCallback callback) override;

private:
    bool advertisingTrackingEnabled = false;
    std::string bundleId;
    std::string clientGameVersion;
    std::string clientModuleVersion;
    std::string country;
    std::string deviceArchitecture;
    double deviceDisplayHeight = 0;
    double deviceDisplayWidth = 0;
    std::string deviceId;
    std::string deviceLanguage;
    std::string deviceName;
    std::int32_t deviceNrCores = 0;
    std::int64_t deviceRam = 0;
    std::string deviceType;
    std::string osVersion;
    std::string platform;
    std::string timezone;
    std::string vendorId;
    bool askedTracking = false;
    bool askedDeviceId = false;
};

}  // namespace Velmora::QuennelEvents
