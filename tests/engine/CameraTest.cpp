#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/screen/Screen.h"
#include "tests/engine/RenderTestWorld.h"

namespace Stonewake::Testing {
namespace {

using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Camera, MapsTheViewCentreAndCornersOfThePortraitScreen) {
    RenderTestWorld world;
    Engine::Camera& camera = *world.camera;
    EXPECT_EQ(camera.PixelWidth(), 540);
    EXPECT_EQ(camera.PixelHeight(), 960);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 96.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {270, 480, 10});
    ExpectNear(camera.WorldToScreenPoint({0, 5, 0}), {270, 960, 10});
    ExpectNear(camera.ScreenToWorldPoint({0, 0, 10}), {-2.8125f, -5, 0});
    ExpectNear(camera.WorldToViewportPoint({2.8125f, 5, 0}), {1, 1, 10});
}

struct CameraCase {
    Vector3 position;
    float rotation;
    float size;
    Engine::Rect viewport;
};

TEST(Camera, ScreenAndWorldConversionsRoundTrip) {
    const CameraCase cases[] = {
        {{0, 0, -10}, 0, 5, {0, 0, 1, 1}},
        {{3.5f, -2, -4}, 0, 2.5f, {0, 0, 1, 1}},
        {{1, 1, -10}, 30, 5, {0, 0, 1, 1}},
        {{-2, 7, -10}, -90, 8, {0.25f, 0.5f, 0.5f, 0.5f}},
    };
    RenderTestWorld world;
    Engine::Camera& camera = *world.camera;
    for (const CameraCase& c : cases) {
        camera.GetTransform().SetPosition(c.position);
        camera.GetTransform().SetRotation(c.rotation);
        camera.orthographicSize = c.size;
        camera.viewport = c.viewport;
        for (const Vector3 point : {Vector3{0, 0, 0}, Vector3{1.25f, -3, 2}, Vector3{-40, 12.5f, -1}}) {
            const Vector3 screen = camera.WorldToScreenPoint(point);
            ExpectNear(camera.ScreenToWorldPoint(screen), point);
            ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(point)), point);
        }
    }
}

TEST(Camera, RayStartsOnTheNearPlaneUnderThePointerAndLooksIntoTheScene) {
    RenderTestWorld world;
    Engine::Camera& camera = *world.camera;
    camera.GetTransform().SetPosition({1, 2, -10});
    const Engine::Ray ray = camera.ScreenPointToRay(Engine::Vector2{270 + 96, 480 - 48});
    ExpectNear(ray.origin, {2, 1.5f, -10 + camera.nearClipPlane});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.GetPoint(10 - camera.nearClipPlane), {2, 1.5f, 0});
}

TEST(Camera, FollowsTheScreenSizeAndPicksTheMainCamera) {
    RenderTestWorld world;
    Engine::Screen::SetSize(1080, 1080);
    EXPECT_FLOAT_EQ(world.camera->Aspect(), 1.0f);
    EXPECT_FLOAT_EQ(world.camera->PixelsPerUnit(), 108.0f);

    world.camera->tag = "Untagged";
    EXPECT_EQ(Engine::Camera::Main(), world.camera) << "with no tagged camera, the first one";
    Engine::Object& other = Engine::Object::Create("Other");
    auto& tagged = other.AddComponent<Engine::Camera>();
    tagged.depth = -1;
    EXPECT_EQ(Engine::Camera::Main(), &tagged);
    EXPECT_EQ(Engine::Camera::AllCameras().front(), &tagged) << "cameras draw by depth";
    other.SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(), world.camera);
    EXPECT_EQ(Engine::Camera::AllCameras().size(), 1u);
}

TEST(Screen, KeepsItsFactsSaneAndResetsToTheHeadlessDefaults) {
    HeadlessPlayer player;
    Engine::Screen::Reset();
    EXPECT_EQ(Engine::Screen::Width(), 540);
    EXPECT_EQ(Engine::Screen::Height(), 960);
    EXPECT_FLOAT_EQ(Engine::Screen::Dpi(), 326.0f);
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 0, 540, 960}));

    Engine::ScreenInfo info;
    info.width = 0;
    info.height = 800;
    info.dpi = -3;
    info.safeArea = {-10, 40, 100, 2000};
    info.refreshRate = 0;
    Engine::Screen::Set(info);
    EXPECT_EQ(Engine::Screen::Width(), 1);
    EXPECT_EQ(Engine::Screen::SafeArea(), (Engine::Rect{0, 40, 1, 760}));
    EXPECT_FLOAT_EQ(Engine::Screen::Dpi(), 326.0f);
    EXPECT_EQ(Engine::Screen::CurrentRefreshRate(), 0) << "an unknown rate stays unknown";
    Engine::Screen::Reset();
}

}  // namespace
}  // namespace Stonewake::Testing
