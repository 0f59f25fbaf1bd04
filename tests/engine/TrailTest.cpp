#include <gtest/gtest.h>

#include "engine/render/Gradient.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/RenderTestWorld.h"

namespace Stonewake::Testing {
namespace {

using Engine::Color;
using Engine::Gradient;

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(Gradient, EvaluatesColourAndAlphaKeysSeparately) {
    const Gradient gradient({{Color{1, 0, 0, 0}, 0.2f}, {Color{0, 0, 1, 0}, 0.8f}, {Color{0, 1, 0, 0}, 0.5f}},
                            {{1.0f, 0.0f}, {0.0f, 1.0f}});
    struct Case {
        float time;
        Color expected;
    };
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}}, {0.0f, {1, 0, 0, 1}},      {0.2f, {1, 0, 0, 0.8f}}, {0.35f, {0.5f, 0.5f, 0, 0.65f}},
        {0.5f, {0, 1, 0, 0.5f}}, {0.65f, {0, 0.5f, 0.5f, 0.35f}}, {1.0f, {0, 0, 1, 0}}, {3.0f, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) ExpectColor(gradient.Evaluate(c.time), c.expected);

    Gradient fixed = gradient;
    fixed.mode = Engine::GradientMode::Fixed;
    ExpectColor(fixed.Evaluate(0.3f), {0, 1, 0, 0});
    ExpectColor(Gradient().Evaluate(0.5f), Color::White());
    ExpectColor(Gradient::Between(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}).Evaluate(0.25f), {0.25f, 0.25f, 0.25f, 0.25f});
}

TEST(TrailRenderer, DropsPointsAsItMovesAndForgetsThemAfterItsTime) {
    RenderTestWorld world;
    Engine::Object& object = Engine::Object::Create("Trail");
    auto& trail = object.AddComponent<Engine::TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.1f;
    trail.colorGradient = Gradient::Between(Color{1, 0, 0, 1}, Color{1, 0, 0, 0});

    world.player.StepFrames(1);
    EXPECT_EQ(trail.PositionCount(), 1);
    world.player.StepFrames(5);
    EXPECT_EQ(trail.PositionCount(), 1) << "standing still adds nothing";
    for (int i = 1; i <= 10; ++i) {
        object.GetTransform().SetPosition({0.2f * static_cast<float>(i), 0, 0});
        world.player.StepFrames(1);
    }
    EXPECT_EQ(trail.PositionCount(), 11);

    const auto& list = world.Build();
    ASSERT_EQ(list.Size(), 1u);
    const auto& ribbon = list.Commands()[0];
    EXPECT_EQ(ribbon.kind, Engine::DrawCommand::Kind::Triangles);
    EXPECT_EQ(ribbon.vertexCount, 10u * 6u);
    const auto& head = list.Vertices()[ribbon.firstVertex];
    EXPECT_NEAR(head.color.a, 1.0f, 1e-4f) << "time 0 of the gradient is at the object";
    EXPECT_NEAR(head.position.x, 270 + 2 * 96, 1e-2f);
    EXPECT_NEAR(head.position.y, 480 + 48, 1e-2f) << "half the start width above the line";
    float tailAlpha = 1.0f;
    for (uint32_t i = 0; i < ribbon.vertexCount; ++i) tailAlpha = std::min(tailAlpha, list.Vertices()[ribbon.firstVertex + i].color.a);
    EXPECT_NEAR(tailAlpha, 0.0f, 1e-4f);

    world.player.StepSeconds(0.6);
    EXPECT_EQ(trail.PositionCount(), 1) << "only the point at the resting object is renewed";
    trail.Clear();
    trail.emitting = false;
    world.player.StepFrames(1);
    EXPECT_EQ(trail.PositionCount(), 0);
    EXPECT_TRUE(world.Build().Empty());
}

}  // namespace
}  // namespace Stonewake::Testing
