#pragma once

#include <optional>
#include <vector>

namespace Velmora::BlockGame {

// The developer panel's toggle button on the game clock: a tap (released within 1 s) shows or
// hides the buttons, a hold of more than 1 s makes the toggle itself invisible or visible again
// (it keeps reacting while invisible). Times are game-clock seconds. Main thread.
class DevPanelToggle {
public:
    static constexpr float HoldTime = 1.0f;
    static constexpr float ScaleInDuration = 0.1f;
    static constexpr float ScaleInStagger = 0.04f;

    void OnToggleButtonPointerDown(float now);
    // True when the release was a tap (the buttons flip); a hold already handled does nothing.
    bool OnToggleButtonPointerUp();
    // A hold counts once now is strictly past the press time + 1 s.
    void Update(float now);
    void DisablePanel() { isButtonsDisplayed = false; }

    bool IsButtonsDisplayed() const { return isButtonsDisplayed; }
    bool IsHidden() const { return isHidden; }
    float ToggleAlpha() const { return isHidden ? 0.0f : 1.0f; }

    // The scale-in delay of each button, in order; inactive buttons get none and take no step.
    static std::vector<std::optional<float>> StaggerDelays(const std::vector<bool>& activeChildren);

private:
    bool isButtonsDisplayed = false;
    bool isHidden = false;
    bool isPointerDown = false;
    float lastClickTime = 0.0f;
};

}  // namespace Velmora::BlockGame
