#include "analytics/events/Session.h"

namespace Velmora::QuennelEvents {

void Session::Fill(SendMode mode, TransmitResponseCallback callback) {
    WarnIfMissing(0, "SessionLength");
    Send(mode, std::move(callback));
}

std::string Session::Serialize() const {
    std::string members;
    if (IsSet(0)) Append(members, "session_length", sessionLength);
    return "{" + members + "}";
}

}  // namespace Velmora::QuennelEvents
