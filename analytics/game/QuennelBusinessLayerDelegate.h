#pragma once

#include "analytics/session/IQuennelBusinessLayerDelegate.h"

namespace Stonewake {

// The game's answer to the session layer: client-init events per session, a "session" event
// per micro-session; no match events.
class QuennelBusinessLayerDelegate final : public Velmora::IQuennelBusinessLayerDelegate {
public:
    void ReportInitEvent() override;
    void ReportClientInitEvent() override {}
    void ReportMatchEvent(const Engine::Guid&, std::int64_t, double) override {}
    void ReportSessionEvent(std::int64_t seconds) override;
};

}  // namespace Stonewake
