#pragma once

#include <vector>

#include "analytics/events/QuennelRecord.h"

namespace Velmora::QuennelEvents {

// "client_init_extended": optional facts about the player; the game sets none.
class ClientInitExtended final : public QuennelRecord {
public:
    ClientInitExtended() : QuennelRecord("client_init_extended") {}

    const std::string& ClientVantricContent() const { return clientVantricContent; }
    void SetClientVantricContent(const std::optional<std::string>& value) { SetText(0, clientVantricContent, "ClientVantricContent", value); }
    bool IsClientVantricContentSet() const { return IsSet(0); }
    const std::string& DisplayName() const { return displayName; }
    void SetDisplayName(const std::optional<std::string>& value) { SetText(1, displayName, "DisplayName", value); }
    bool IsDisplayNameSet() const { return IsSet(1); }
    const std::string& Email() const { return email; }
    void SetEmail(const std::optional<std::string>& value) { SetText(2, email, "Email", value); }
    bool IsEmailSet() const { return IsSet(2); }
    const std::vector<nlohmann::ordered_json>& InstalledApps() const { return installedApps; }
    void SetInstalledApps(const std::vector<nlohmann::ordered_json>& value);
    bool IsInstalledAppsSet() const { return IsSet(3); }
    const std::string& NotificationId() const { return notificationId; }
    void SetNotificationId(const std::optional<std::string>& value) { SetText(4, notificationId, "NotificationId", value); }
    bool IsNotificationIdSet() const { return IsSet(4); }
    bool NotificationsEnabled() const { return notificationsEnabled; }
    void SetNotificationsEnabled(bool value) { SetValue(5, notificationsEnabled, "NotificationsEnabled", value); }
    bool IsNotificationsEnabledSet() const { return IsSet(5); }
    const std::string& PushToken() const { return pushToken; }
    void SetPushToken(const std::optional<std::string>& value) { SetText(6, pushToken, "PushToken", value); }
    bool IsPushTokenSet() const { return IsSet(6); }

    std::string Serialize() const override;

protected:
    void Fill(SendMode mode, TransmitResponseCallback callback) override;

private:
    std::string clientVantricContent;
    std::string displayName;
    std::string email;
    std::vector<nlohmann::ordered_json> installedApps;
    std::string notificationId;
    bool notificationsEnabled = false;
    std::string pushToken;
};

}  // namespace Velmora::QuennelEvents
