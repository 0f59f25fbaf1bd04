#include "analytics/events/Funnel.h"

namespace Velmora::QuennelEvents {

void Funnel::Fill(SendMode mode, TransmitResponseCallback callback) {
    WarnIfMissing(0, "Content");
    WarnIfTooBig(0, content, "Content");
    WarnIfTooBig(1, outcome, "Outcome");
    WarnIfMissing(2, "Property");
    WarnIfTooBig(2, property, "Property");
    Send(mode, std::move(callback));
}

std::string Funnel::Serialize() const {
    std::string members;
    if (IsSet(0)) Append(members, "content", content);
    if (IsSet(1)) Append(members, "outcome", outcome);
    if (IsSet(2)) Append(members, "property", property);
    if (IsSet(3)) Append(members, "session_time", sessionTime);
    return "{" + members + "}";
}

}  // namespace Velmora::QuennelEvents
