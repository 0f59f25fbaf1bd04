#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::BlockGame {

// Fits registered page rectangles into the screen's safe area (notches, rounded corners) by
// setting their anchors; on a screen wider than the portrait layout, into the safe area's
// centred portrait column (UIUtils::PortraitColumn). The list of rectangles is static and survives scene changes; rectangles
// that no longer exist are dropped when the safe area is next applied. The area is applied only
// when Init, RegisterRectTransform or Refresh is called, never watched per frame. The conform
// switches of the instance that ran Init last are used. Main thread; the static state belongs
// to the running engine.
class NotchSaveArea {
public:
    // Rectangles of the scene that follow the safe area (empty entries are skipped).
    std::vector<Engine::Ref<Engine::RectTransform>> safePanels;
    // Follow the safe area's horizontal / vertical insets; off takes the whole screen on that axis.
    bool conformX = true;
    bool conformY = true;

    // Becomes the instance whose switches apply, registers safePanels and refreshes.
    void Init();

    // Adds a rectangle; once an instance has run Init, the safe area is applied at once.
    static void RegisterRectTransform(Engine::RectTransform& rectTransform);
    // Applies the safe area when it or the screen size changed since the last time, or when forced.
    static void Refresh(bool force = false);
    static void ApplySafeArea(Engine::Rect area);

    static Engine::Rect LastSafeArea();
    static int RegisteredCount();
};

}  // namespace Velmora::BlockGame
