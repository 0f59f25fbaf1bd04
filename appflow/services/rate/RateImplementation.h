#pragma once

#include <string>

namespace Velmora::Services {

class IRateManagerDelegate;

// The native rate module as the rate manager drives it. Main thread.
class RateImplementation {
public:
    virtual ~RateImplementation() = default;

    virtual void StartWithDelegate(IRateManagerDelegate& rateDelegate) = 0;
    virtual bool CanShowRatePopup() = 0;
    virtual bool ShowRatePopup() = 0;
    virtual bool ShowRatePopupWithId(const std::string& identifier) = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    virtual void ExperienceCompleted() = 0;
    virtual bool RequestIgnoreAppOnBackgroundOnce() = 0;
    virtual void SetLogsEnabled(bool enabled) = 0;
};

}  // namespace Velmora::Services
