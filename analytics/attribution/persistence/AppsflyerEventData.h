#pragma once

namespace Velmora::Persistence {

// Whether one once-only attribution event has been sent.
class AppsflyerEventData {
public:
    bool IsSent() const { return isSent; }
    void MarkAsSent() { isSent = true; }

private:
    bool isSent = false;
};

}  // namespace Velmora::Persistence
