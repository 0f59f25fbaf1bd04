/*
 * Measures the screen once, on the first call to Instance, and derives two scale factors from it
 * that are reciprocals of each other. The reference size is read at every call, so changing it
 * takes effect at once.
 */
#include "foundation/utils/InputUtils.h"

#include <cmath>

#include "engine/screen/Screen.h"

namespace Velmora::Core {

InputUtils& InputUtils::Instance() {
    static InputUtils instance;
    return instance;
}

InputUtils::InputUtils() {
    // A screen that reports no density would make every conversion divide by zero.
    dpi = Engine::Screen::Dpi() > 0.0f ? Engine::Screen::Dpi() : Engine::ScreenInfo::DefaultDpi;
    oodpi = 1.0f / dpi;
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    sreenInches = oodpi * std::sqrt(width * width + height * height);
    ratio = width > 0.0f ? height / width : 0.0f;
}

float InputUtils::ScreenToUnits() {
    const InputUtils& self = Instance();
    return self.oodpi * (self.baseScreenInches / self.sreenInches);
}

// At 400 dpi, an 8 inch diagonal and the 4 inch reference give 8 / 4 * 400 = 800 pixels per unit;
// ScreenToUnits then gives 1 / 800.
float InputUtils::UnitsToScreen() {
    const InputUtils& self = Instance();
    return self.sreenInches / self.baseScreenInches * self.dpi;
}

}  // namespace Velmora::Core
