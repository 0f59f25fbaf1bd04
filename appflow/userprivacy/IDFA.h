#pragma once

#include "engine/tasks/Task.h"

namespace Velmora::UserPrivacy {

// The tracking-authorization prompt; on this platform there is nothing to ask.
class IDFA {
public:
    static Engine::Task<void> ShowATTPopupAsync();
    static bool ShouldShowATTPopup() { return false; }
    static bool IsTrackingRestricted() { return false; }
    static bool IsTrackingAuthorized() { return true; }
};

}  // namespace Velmora::UserPrivacy
