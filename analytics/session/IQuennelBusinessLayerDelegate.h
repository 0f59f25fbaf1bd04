#pragma once

#include <cstdint>

#include "engine/crypto/Guid.h"

namespace Velmora {

// Receives the session layer's reports; the game turns them into events. Main thread.
class IQuennelBusinessLayerDelegate {
public:
    virtual ~IQuennelBusinessLayerDelegate() = default;
    virtual void ReportInitEvent() = 0;
    virtual void ReportClientInitEvent() = 0;
    // Whole seconds and seconds to the hundredth, both rounded half to even.
    virtual void ReportMatchEvent(const Engine::Guid& matchId, std::int64_t seconds, double preciseSeconds) = 0;
    virtual void ReportSessionEvent(std::int64_t seconds) = 0;
};

}  // namespace Velmora
