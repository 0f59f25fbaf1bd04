#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;

Ease::Type TypeAt(int index) { return static_cast<Ease::Type>(index); }

TEST(Ease, EveryCurveMeetsItsEndPointsExactlyAndHasAUniqueName) {
    std::set<std::string> names;
    for (int i = 0; i < Ease::TypeCount; ++i) {
        const Ease::Type type = TypeAt(i);
        const std::string name(Ease::Name(type));
        SCOPED_TRACE(name);
        EXPECT_EQ(Ease::Interpolate(type, 0.0f), 0.0f);
        EXPECT_EQ(Ease::Interpolate(type, 1.0f), 1.0f);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(Ease::FromName(name), type);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(Ease::TypeCount));
    EXPECT_FALSE(Ease::FromName("outquad").has_value());
}

TEST(Ease, CurvesAreContinuousAndNeverNaNInsideTheRange) {
    for (int i = 0; i < Ease::TypeCount; ++i) {
        const Ease::Type type = TypeAt(i);
        SCOPED_TRACE(std::string(Ease::Name(type)));
        float previous = Ease::Interpolate(type, 0.0f);
        for (int step = 1; step <= 1000; ++step) {
            const float value = Ease::Interpolate(type, static_cast<float>(step) / 1000.0f);
            ASSERT_TRUE(std::isfinite(value)) << "at step " << step;
            // Elastic curves swing fastest; 0.05 per 1/1000 still catches a wrong branch or join.
            ASSERT_NEAR(value, previous, 0.05f) << "jump at step " << step;
            previous = value;
        }
    }
}

TEST(Ease, KnownValuesOfTheFamilies) {
    struct Case {
        Ease::Type type;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Type::Linear, 0.3f, 0.3f},
        {Ease::Type::InQuad, 0.5f, 0.25f},
        {Ease::Type::OutQuad, 0.5f, 0.75f},
        {Ease::Type::InOutQuad, 0.25f, 0.125f},
        {Ease::Type::InCubic, 0.5f, 0.125f},
        {Ease::Type::OutCubic, 0.5f, 0.875f},
        {Ease::Type::InOutCubic, 0.5f, 0.5f},
        {Ease::Type::InQuart, 0.5f, 0.0625f},
        {Ease::Type::OutQuint, 0.5f, 0.96875f},
        {Ease::Type::InQuint, 0.5f, 0.03125f},
        {Ease::Type::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
        {Ease::Type::InOutSine, 0.5f, 0.5f},
        {Ease::Type::InExpo, 0.5f, 0.03125f},
        {Ease::Type::OutExpo, 0.5f, 0.96875f},
        {Ease::Type::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::Type::InOutCirc, 0.5f, 0.5f},
        {Ease::Type::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::Type::OutBounce, 1.5f / 2.75f, 0.75f},
        {Ease::Type::OutBounce, 2.25f / 2.75f, 0.9375f},
        {Ease::Type::InBounce, 1.0f - 2.625f / 2.75f, 1.0f - 0.984375f},
        {Ease::Type::InOutBounce, 0.5f, 0.5f},
        {Ease::Type::InOutElastic, 0.5f, 0.5f},
        {Ease::Type::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Ease::Name(c.type)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Ease::Interpolate(c.type, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackAndElasticOvershootWhileTheSimpleFamiliesStayInRange) {
    float backMax = 0.0f;
    float elasticMin = 0.0f;
    for (int step = 0; step <= 100; ++step) {
        const float t = static_cast<float>(step) / 100.0f;
        backMax = std::max(backMax, Ease::Interpolate(Ease::Type::OutBack, t));
        elasticMin = std::min(elasticMin, Ease::Interpolate(Ease::Type::InElastic, t));
        for (Ease::Type type : {Ease::Type::OutSine, Ease::Type::InOutQuad, Ease::Type::OutCubic, Ease::Type::InOutQuart,
                                Ease::Type::InQuint, Ease::Type::InOutExpo, Ease::Type::InCirc}) {
            const float value = Ease::Interpolate(type, t);
            EXPECT_GE(value, 0.0f);
            EXPECT_LE(value, 1.0f);
        }
    }
    EXPECT_GT(backMax, 1.05f);
    EXPECT_LT(elasticMin, -0.01f);
}

TEST(Ease, ValuesOutsideTheRangeFollowTheFormula) {
    // The map's rubber band evaluates the sine-out curve past its end.
    EXPECT_NEAR(Ease::Interpolate(Ease::Type::OutSine, 2.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Ease::Interpolate(Ease::Type::OutSine, -1.0f), -1.0f, 1e-5f);
    EXPECT_TRUE(std::isfinite(Ease::Interpolate(Ease::Type::InCirc, 1.5f)));
}

}  // namespace
