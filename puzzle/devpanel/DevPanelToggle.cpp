#include "puzzle/devpanel/DevPanelToggle.h"

#include <limits>

namespace Velmora::BlockGame {

void DevPanelToggle::OnToggleButtonPointerDown(float now) {
    isPointerDown = true;
    lastClickTime = now + HoldTime;
}

bool DevPanelToggle::OnToggleButtonPointerUp() {
    if (!isPointerDown) return false;
    isPointerDown = false;
    isButtonsDisplayed = !isButtonsDisplayed;
    return true;
}

void DevPanelToggle::Update(float now) {
    if (!isPointerDown || !(now > lastClickTime)) return;
    isHidden = !isHidden;
    isPointerDown = false;
    lastClickTime = std::numeric_limits<float>::max();
}

std::vector<std::optional<float>> DevPanelToggle::StaggerDelays(const std::vector<bool>& activeChildren) {
    std::vector<std::optional<float>> delays(activeChildren.size());
    float delay = 0.0f;
    for (std::size_t i = 0; i < activeChildren.size(); ++i) {
        if (!activeChildren[i]) continue;
        delays[i] = delay;
        delay += ScaleInStagger;
    }
    return delays;
}

}  // namespace Velmora::BlockGame
