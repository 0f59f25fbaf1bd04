#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/tween/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, HermiteSegmentsFollowValuesAndTangents) {
    const AnimationCurve linear({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    EXPECT_NEAR(linear.Evaluate(0.25f), 0.25f, 1e-6f);

    // Flat tangents make the smooth step 3s² - 2s³.
    const AnimationCurve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);

    // A segment that is not one unit long scales its tangents by its length.
    const AnimationCurve wide({{0.0f, 0.0f, 0.5f, 0.5f}, {2.0f, 1.0f, 0.5f, 0.5f}});
    EXPECT_NEAR(wide.Evaluate(1.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(wide.Evaluate(1.5f), 0.75f, 1e-6f);
}

TEST(AnimationCurve, HoldsItsEndValuesAndSortsItsKeys) {
    const AnimationCurve curve({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    EXPECT_EQ(curve.Evaluate(-3.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 2.0f);
    EXPECT_EQ(curve.Evaluate(7.0f), 0.0f);
    EXPECT_NEAR(curve.Evaluate(0.75f), 1.0f, 1e-6f);

    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.3f, 4.0f, 9.0f, 9.0f}}).Evaluate(0.9f), 4.0f);
}

TEST(AnimationCurve, KeysAtTheSameTimeMakeAStepWithoutDividingByZero) {
    const AnimationCurve step({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_EQ(step.Evaluate(0.25f), 0.0f);
    EXPECT_EQ(step.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(step.Evaluate(0.75f), 1.0f);
}

TEST(AnimationCurve, RefusesKeysThatAreNotNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const Keyframe& bad : {Keyframe{nan, 0, 0, 0}, Keyframe{0, nan, 0, 0}, Keyframe{0, 0, infinity, 0}, Keyframe{0, 0, 0, nan}}) {
        try {
            AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, bad});
            ADD_FAILURE() << "accepted a key that is not a number";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "AnimationCurve: keyframe values must be finite");
        }
    }
}

}  // namespace
