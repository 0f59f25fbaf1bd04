/*
 * Collects 41 easing functions in a table and checks what they share as functions of (t, b, c, d):
 * they start at b, end at or just short of b + c, and return exactly b + c when the duration is
 * zero or negative. A second test pins single values between the ends, where the curves differ.
 */
#include "foundation/utils/Easing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Core {
namespace {

struct NamedCurve {
    std::string name;
    float (*curve)(float, float, float, float);
    // Share of c reached at t = d; below 1 for the two Expo curves adjusted in AllCurves.
    float endFraction;
};

std::vector<NamedCurve> AllCurves() {
    std::vector<NamedCurve> curves{{"EaseNone", &Easing::EaseNone, 1.0f}};
// Each use adds four curves, so ten families and EaseNone make the 41 expected below.
#define FAMILY(F)                                                  \
    curves.push_back({"EaseIn" #F, &Easing::EaseIn##F, 1.0f});       \
    curves.push_back({"EaseOut" #F, &Easing::EaseOut##F, 1.0f});     \
    curves.push_back({"EaseInOut" #F, &Easing::EaseInOut##F, 1.0f}); \
    curves.push_back({"EaseOutIn" #F, &Easing::EaseOutIn##F, 1.0f});
    FAMILY(Quad) FAMILY(Cubic) FAMILY(Quart) FAMILY(Quint) FAMILY(Sine) FAMILY(Expo) FAMILY(Circ) FAMILY(Elastic)
        FAMILY(Back) FAMILY(Bounce)
#undef FAMILY
    for (NamedCurve& curve : curves) {
        // EaseInExpo stops 0.001 c short of its target, so with b = 3 and c = 10 it ends at 12.99
        // rather than 13.
        if (curve.name == "EaseInExpo") curve.endFraction = 0.999f;
        if (curve.name == "EaseOutInExpo") curve.endFraction = 0.9995f;
    }
    return curves;
}

TEST(Easing, AllFortyOneCurvesStartAtBAndEndAtBPlusC) {
    const auto curves = AllCurves();
    ASSERT_EQ(curves.size(), 41u);
    constexpr float b = 3.0f, c = 10.0f, d = 2.0f;
    for (const NamedCurve& curve : curves) {
        EXPECT_NEAR(curve.curve(0.0f, b, c, d), b, 1e-4f) << curve.name;
        EXPECT_NEAR(curve.curve(d, b, c, d), b + c * curve.endFraction, 1e-4f) << curve.name;
        // A curve with no duration has already run out.
        EXPECT_EQ(curve.curve(0.5f, b, c, 0.0f), b + c) << curve.name;
        EXPECT_EQ(curve.curve(0.5f, b, c, -1.0f), b + c) << curve.name;
    }
}

TEST(Easing, MidpointsFollowThePublishedEquations) {
    // Linear, the polynomial in form and the OutIn join at half time.
    EXPECT_FLOAT_EQ(Easing::EaseNone(1.0f, 0.0f, 10.0f, 4.0f), 2.5f);
    EXPECT_FLOAT_EQ(Easing::EaseInQuad(1.0f, 0.0f, 10.0f, 2.0f), 2.5f);
    EXPECT_FLOAT_EQ(Easing::EaseOutInQuad(1.0f, 0.0f, 10.0f, 2.0f), 5.0f);
    // The first half runs an Out curve over half the change, so at its midpoint it has reached 5 *
    // 0.75 = 3.75.
    EXPECT_FLOAT_EQ(Easing::EaseOutInQuad(0.5f, 0.0f, 10.0f, 2.0f), 3.75f);
    // Expo keeps its offsets: In starts 0.001 c low just after zero.
    EXPECT_NEAR(Easing::EaseInExpo(1.0f, 0.0f, 1.0f, 2.0f), 1.0f / 32.0f - 0.001f, 1e-6f);
    EXPECT_NEAR(Easing::EaseOutExpo(1.0f, 0.0f, 1.0f, 2.0f), 1.001f * (1.0f - 1.0f / 32.0f), 1e-6f);
}

}  // namespace
}  // namespace Velmora::Core
