#pragma once

#include "analytics/events/QuennelRecord.h"

namespace Velmora::QuennelEvents {

// "session": the whole seconds of one micro-session.
class Session final : public QuennelRecord {
public:
    Session() : QuennelRecord("session") {}

    std::int64_t SessionLength() const { return sessionLength; }
    void SetSessionLength(std::int64_t value) { SetValue(0, sessionLength, "SessionLength", value); }
    bool IsSessionLengthSet() const { return IsSet(0); }

    std::string Serialize() const override;

protected:
    void Fill(SendMode mode, TransmitResponseCallback callback) override;

private:
    std::int64_t sessionLength = 0;
};

}  // namespace Velmora::QuennelEvents
