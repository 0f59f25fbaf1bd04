#pragma once

#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// A full-screen cover of one scene, used by Overlay. Durations are seconds of unscaled time, so
// a cover also moves while the game's time scale is 0.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;

    virtual void Init() = 0;
    // Stops what the panel is doing and lets go of what it made.
    virtual void Clear() = 0;
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
    // Turns the panel's canvas on or off.
    virtual void SetState(bool enabled) = 0;
    // Turns the loading indicator on or off, where the panel has one.
    virtual void SetLoadingState(bool enabled) = 0;
};

}  // namespace Velmora::BlockGame
