#pragma once

namespace Velmora::BlockGame {

// A window that blocks the board while it is open. It reports opening and closing to
// UIController (OnPopupWindowOpened / OnPopupWindowClosed). Popups are engine components, so the
// controller can tell when one has gone away without closing.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;

    virtual bool IsOpened() const = 0;
};

}  // namespace Velmora::BlockGame
