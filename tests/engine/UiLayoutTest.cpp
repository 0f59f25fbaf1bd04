#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/UiTestScene.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Stonewake::Testing::UiTestScene;

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    bool childOfFirst;
    Rect onSmallScreen;  // 540 x 960: scale 0.5, canvas 1080 x 1920
    Rect onTallScreen;   // 1080 x 2340: scale 1, canvas 1080 x 2340
};

TEST(UiLayout, AnchorsAndPivotsPlaceRectanglesOnTwoScreens) {
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, false, {220, 455, 100, 50}, {440, 1120, 200, 100}},
        {"top left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 100}, false, {10, 895, 50, 50}, {20, 2210, 100, 100}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 200}, false, {10, 5, 520, 100}, {20, 10, 1040, 200}},
        {"child at the first's top right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 20}, true, {295, 495, 25, 10}, {590, 1200, 50, 20}},
    };
    for (const bool tall : {false, true}) {
        UiTestScene scene(tall ? 1080 : 540, tall ? 2340 : 960);
        Engine::Object& canvas = scene.MakeCanvas("Canvas", 0, {1080, 1920}, 0.0f).GetObject();
        RectTransform* first = nullptr;
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (tall ? " on the tall screen" : " on the small screen"));
            Engine::Object& parent = c.childOfFirst ? first->GetObject() : canvas;
            RectTransform& rect = UiTestScene::MakeRect(c.name, parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
            if (first == nullptr) first = &rect;
            ExpectRect(rect.ScreenRect(), tall ? c.onTallScreen : c.onSmallScreen);
        }
    }
}

TEST(UiLayout, OffsetsStretchAndFollowAScreenResize) {
    UiTestScene scene(540, 960);
    Engine::Object& canvas = scene.MakeCanvas("Canvas", 0, {1080, 1920}, 0.0f).GetObject();
    RectTransform& panel = UiTestScene::MakeRect("panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel.SetOffsetMin({10, 20});
    panel.SetOffsetMax({-30, -40});
    ExpectRect(panel.ScreenRect(), {5, 10, 520, 930});
    EXPECT_EQ(panel.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(panel.OffsetMax(), (Vector2{-30, -40}));

    Engine::Screen::SetSize(1080, 2340);
    ExpectRect(panel.ScreenRect(), {10, 20, 1040, 2280});
}

TEST(UiLayout, MatchingHeightScalesByTheHeightRatio) {
    UiTestScene scene(1080, 2340);
    Engine::Canvas& canvas = scene.MakeCanvas("Canvas", 0, {1080, 1920}, 1.0f);
    EXPECT_NEAR(canvas.ScaleFactor(), 2340.0f / 1920.0f, 1e-5f);
    Engine::Canvas& halfway = scene.MakeCanvas("Halfway", 0, {1080, 1920}, 0.5f);
    EXPECT_NEAR(halfway.ScaleFactor(), std::sqrt(2340.0f / 1920.0f), 1e-5f);
    EXPECT_NEAR(RectTransform::Of(canvas.GetObject()).Size().y, 1920.0f, 1e-2f);
}

TEST(UiLayout, MovingTheTransformMovesTheAnchoredPositionAndScaleGrowsAroundThePivot) {
    UiTestScene scene(540, 960);
    Engine::Object& canvas = scene.MakeCanvas("Canvas").GetObject();
    RectTransform& box = UiTestScene::MakeRect("box", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    EXPECT_EQ(box.GetTransform().Position().XY(), (Vector2{270, 480}));

    box.GetTransform().SetPosition({300, 500, 0});
    EXPECT_EQ(box.AnchoredPosition(), (Vector2{30, 20}));
    Engine::Screen::SetSize(1000, 1000);
    scene.player.StepFrames(1);
    EXPECT_EQ(box.GetTransform().Position().XY(), (Vector2{530, 520})) << "the anchored position holds across a resize";

    box.GetTransform().SetLocalScale({2, 2, 1});
    ExpectRect(box.ScreenRect(), {430, 420, 200, 200});
    EXPECT_TRUE(box.ContainsScreenPoint({431, 421}));
    EXPECT_FALSE(box.ContainsScreenPoint({429, 421}));
}

TEST(UiLayout, CameraCanvasLivesInTheCamerasWorld) {
    UiTestScene scene(540, 960);
    Engine::Object& cameraObject = Engine::Object::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({2, 3, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = 5.0f;  // 96 pixels per unit on this screen

    Engine::Canvas& canvas = scene.MakeCanvas("Canvas");
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    RectTransform& marker = UiTestScene::MakeRect("marker", canvas.GetObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, -48}, {96, 96});

    const Engine::Vector3 world = marker.GetTransform().Position();
    EXPECT_NEAR(world.x, 3.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.5f, 1e-4f);
    EXPECT_NEAR(world.z, 90.0f, 1e-4f);
    ExpectRect(marker.ScreenRect(), {318, 384, 96, 96});
    EXPECT_NEAR(camera.WorldToScreenPoint(world).x, 366.0f, 1e-3f);
}

}  // namespace
