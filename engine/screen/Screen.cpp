#include "engine/screen/Screen.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// The screen facts of one runtime (a runtime service): a new runtime starts on the headless defaults.
struct ScreenState {
    explicit ScreenState(Runtime&) {}
    ScreenInfo info;
};
}  // namespace

ScreenInfo& Screen::State() { return Runtime::Current().GetService<ScreenState>().info; }

void Screen::Set(const ScreenInfo& info) {
    ScreenInfo clean = info;
    clean.width = std::max(1, info.width);
    clean.height = std::max(1, info.height);
    const float w = static_cast<float>(clean.width);
    const float h = static_cast<float>(clean.height);
    const float x0 = std::clamp(info.safeArea.x, 0.0f, w);
    const float y0 = std::clamp(info.safeArea.y, 0.0f, h);
    const float x1 = std::clamp(info.safeArea.x + info.safeArea.width, x0, w);
    const float y1 = std::clamp(info.safeArea.y + info.safeArea.height, y0, h);
    clean.safeArea = {x0, y0, x1 - x0, y1 - y0};
    if (!(clean.dpi > 0.0f)) clean.dpi = ScreenInfo::DefaultDpi;
    // 0 stands for a display that does not report its rate; callers choose their own default.
    if (clean.refreshRate < 0) clean.refreshRate = 0;
    State() = clean;
}

void Screen::SetSize(int width, int height) {
    ScreenInfo info = State();
    info.width = width;
    info.height = height;
    info.safeArea = {0, 0, static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    Set(info);
}

}  // namespace Engine
