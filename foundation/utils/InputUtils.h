#pragma once

namespace Velmora::Core {

// Screen metrics read once, when first used: dots per inch (0 from the screen takes the
// engine's default), the diagonal in inches and the aspect ratio; and the scale between
// screen pixels and layout units for a reference screen of BaseScreenInches. Main thread.
class InputUtils {
public:
    static InputUtils& Instance();

    static float Dpi() { return Instance().dpi; }
    static float Ratio() { return Instance().ratio; }
    static float Oodpi() { return Instance().oodpi; }
    static float ScreenInches() { return Instance().sreenInches; }
    static float BaseScreenInches() { return Instance().baseScreenInches; }
    static void SetBaseScreenInches(float value) { Instance().baseScreenInches = value; }
    static float ScreenToUnits();
    static float UnitsToScreen();

private:
    InputUtils();

    float dpi;
    float oodpi;
    float sreenInches;
    float ratio;
    float baseScreenInches = 4.0f;
};

}  // namespace Velmora::Core
