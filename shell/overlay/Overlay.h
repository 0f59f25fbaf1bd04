#pragma once

#include "shell/overlay/IOverlayPanel.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

class UIController;

// The full-screen cover that every scene change shows before the scene goes away. Each scene has
// one panel: the first direct child of the page controller's canvas that carries an
// IOverlayPanel, else a plain black fading panel made on the spot ("[TEMP OVERLAY]"). A new
// scene starts with its panel off. Main thread; the state belongs to the running engine.
class Overlay {
public:
    Overlay() = delete;

    // Called at the end of UIController::Init.
    static void Init(UIController& pageController);
    // Turns the panel on and shows it over `duration` seconds; onCompleted runs once the cover
    // is up. Without a panel the completion runs at once, so a scene change still goes ahead.
    static void Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation = false);
    // Hides the panel, then turns it and its loading indicator off and runs onCompleted.
    static void Hide(float duration, SimpleCallback onCompleted = {});
    // Lets go of the panel (when the page controller's object is destroyed).
    static void Clear();

    // The current panel, or null.
    static IOverlayPanel* Panel();
};

}  // namespace Velmora::BlockGame
