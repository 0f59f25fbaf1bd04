#include "analytics/events/ClientInitExtended.h"

namespace Velmora::QuennelEvents {

void ClientInitExtended::SetInstalledApps(const std::vector<nlohmann::ordered_json>& value) {
    if (value.empty()) return;
    SetValue(3, installedApps, "InstalledApps", value);
}

void ClientInitExtended::Fill(SendMode mode, TransmitResponseCallback callback) {
    WarnIfTooBig(0, clientVantricContent, "ClientVantricContent");
    WarnIfTooBig(1, displayName, "DisplayName");
    WarnIfTooBig(2, email, "Email");
    WarnIfTooBig(4, notificationId, "NotificationId");
    WarnIfTooBig(6, pushToken, "PushToken");
    Send(mode, std::move(callback));
}

std::string ClientInitExtended::Serialize() const {
    std::string members;
    if (IsSet(0)) Append(members, "client_vantric_content", clientVantricContent);
    if (IsSet(1)) Append(members, "display_name", displayName);
    if (IsSet(2)) Append(members, "email", email);
    if (IsSet(3)) Append(members, "installed_apps", nlohmann::ordered_json(installedApps));
    if (IsSet(4)) Append(members, "notification_id", notificationId);
    if (IsSet(5)) Append(members, "notifications_enabled", notificationsEnabled);
    if (IsSet(6)) Append(members, "push_token", pushToken);
    return "{" + members + "}";
}

}  // namespace Velmora::QuennelEvents
