/*
 * Checks which draw commands the scene turns into, in what order, and when a frame is handed to
 * the device. The tests set up a RenderTestWorld and place renderers in it, then either call
 * Build, which fills the draw list without presenting, or step frames, which runs the render phase
 * as well. MakeSprite stores an id in the red channel of a sprite's colour and DrawnIds reads the
 * ids back from the commands, so a drawing order can be compared as a plain list of numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayPasses.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/RenderTestWorld.h"

namespace Stonewake::Testing {
namespace {

using Engine::Color;
using Engine::Object;
using Engine::Rect;
using Engine::Sprite;
using Engine::SpriteRenderer;
using Engine::Texture;

// A sprite renderer whose colour's red channel names it in the draw list.
SpriteRenderer& MakeSprite(float id, int order, float z, const std::shared_ptr<Sprite>& sprite) {
    Object& object = Object::Create("Sprite " + std::to_string(id));
    object.GetTransform().SetPosition({0, 0, z});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetColor({id / 10.0f, 0, 0, 1});
    renderer.sortingOrder = order;
    return renderer;
}

std::vector<int> DrawnIds(const Engine::DrawList& list) {
    std::vector<int> ids;
    // Adding 0.5 rounds to the nearest id, because the cast cuts off the fraction and 0.3f * 10
    // need not be exactly 3.
    for (const auto& command : list.Commands()) ids.push_back(static_cast<int>(command.color.r * 10.0f + 0.5f));
    return ids;
}

TEST(Renderer, DrawsBySortingOrderThenFarthestFirstThenEnablingOrder) {
    RenderTestWorld world;
    auto sprite = Sprite::FromTexture(Texture::Create(8, 8));
    MakeSprite(1, 5, 0, sprite);
    MakeSprite(2, -3, 0, sprite);
    MakeSprite(3, 5, 2, sprite);
    MakeSprite(4, 5, 0, sprite);
    SpriteRenderer& hidden = MakeSprite(5, 0, 0, sprite);
    SpriteRenderer& inactive = MakeSprite(6, 0, 0, sprite);
    // One sprite is hidden through its component and the other through its object; either way it
    // must leave the list.
    hidden.SetEnabled(false);
    inactive.GetObject().SetActive(false);

    // Sprite 2 has the lowest order. Among those at order 5, sprite 3 is 12 units from the camera
    // at z -10 and the others are 10, so it comes first; 1 and 4 tie and keep the order in which
    // they were enabled.
    EXPECT_EQ(DrawnIds(world.Build()), (std::vector<int>{2, 3, 1, 4}));
    hidden.SetEnabled(true);
    EXPECT_EQ(DrawnIds(world.Build()), (std::vector<int>{2, 5, 3, 1, 4}));
    Object::Destroy(&hidden.GetObject());
    // Stepping a frame lets the destruction take effect before the next build.
    world.player.StepFrames(1);
    EXPECT_EQ(DrawnIds(world.Build()), (std::vector<int>{2, 3, 1, 4}));
}

// The same renderers from frame to frame keep their drawing order only while their keys allow it.
TEST(Renderer, ARendererMovedInOrderOrDepthIsDrawnInItsNewPlace) {
    RenderTestWorld world;
    auto sprite = Sprite::FromTexture(Texture::Create(8, 8));
    SpriteRenderer& moving = MakeSprite(1, 0, 0, sprite);
    MakeSprite(2, 0, 0, sprite);
    MakeSprite(3, 0, 0, sprite);
    EXPECT_EQ(DrawnIds(world.Build()), (std::vector<int>{1, 2, 3}));
    moving.sortingOrder = 1;
    EXPECT_EQ(DrawnIds(world.Build()), (std::vector<int>{2, 3, 1}));
    moving.sortingOrder = 0;
    // At z 1 the sprite is 11 units from the camera against 10 for the others, so it is drawn
    // before them; at z -1 it is 9 away and drawn last.
    moving.GetTransform().SetPosition({0, 0, 1});
    EXPECT_EQ(DrawnIds(world.Build()), (std::vector<int>{1, 2, 3})) << "farther first";
    moving.GetTransform().SetPosition({0, 0, -1});
    EXPECT_EQ(DrawnIds(world.Build()), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(DrawnIds(world.Build()), (std::vector<int>{2, 3, 1})) << "a steady frame keeps it";
}

TEST(Renderer, NothingIsDrawnWithoutACameraAndEachCameraDrawsTheWorld) {
    RenderTestWorld world;
    MakeSprite(1, 0, 0, Sprite::FromTexture(Texture::Create(8, 8)));
    world.camera->backgroundColor = Color{0, 0, 1, 1};
    world.Build();
    // The first camera's background is returned as the frame's clear colour and takes no command
    // in the list.
    EXPECT_EQ(world.clearColor, (Color{0, 0, 1, 1}));

    auto& second = Object::Create("Second").AddComponent<Engine::Camera>();
    // The greater depth makes this camera draw after the first. Its viewport is the right half of
    // the screen, from 0.5 * 540 = 270.
    second.depth = 1;
    second.viewport = {0.5f, 0, 0.5f, 1};
    const auto& list = world.Build();
    ASSERT_EQ(list.Size(), 3u) << "sprite, second camera's clear, sprite";
    // The second camera clears with a rectangle of its own, since clearing the whole frame again
    // would wipe out the first camera's picture.
    EXPECT_EQ(list.Commands()[1].corners[0], (Engine::Vector2{270, 0}));
    EXPECT_TRUE(list.Commands()[2].hasClip);
    EXPECT_EQ(list.Commands()[2].clip, (Rect{270, 0, 270, 960}));

    world.camera->SetEnabled(false);
    second.SetEnabled(false);
    EXPECT_TRUE(world.Build().Empty());
}

TEST(Renderer, OverlayPassesDrawAfterTheWorldInTheirOrder) {
    RenderTestWorld world;
    MakeSprite(1, 100, 0, Sprite::FromTexture(Texture::Create(8, 8)));
    std::vector<std::string> ran;
    // Declared before the early pass, whose callback captures this handle by reference and resets
    // it.
    Engine::CallbackHandle late = Engine::OverlayPasses::Add(10, [&](Engine::DrawList& list) {
        ran.push_back("late");
        list.AddFilledRect({0, 0, 10, 10}, Color{0.9f, 0, 0, 1});
    });
    Engine::CallbackHandle early;
    early = Engine::OverlayPasses::Add(-5, [&](Engine::DrawList& list) {
        ran.push_back("early");
        list.AddFilledRect({0, 0, 10, 10}, Color{0.8f, 0, 0, 1});
        // Dropping a pass while passes run stops it from running this frame too.
        late.Reset();
    });
    // The sprite's sorting order of 100 does not lift it above a pass of order -5, as the passes
    // run after the whole world. The 8 is the early pass's red of 0.8.
    EXPECT_EQ(DrawnIds(world.Build()), (std::vector<int>{1, 8}));
    EXPECT_EQ(ran, (std::vector<std::string>{"early"}));
    early.Reset();
    EXPECT_EQ(Engine::OverlayPasses::Count(), 0u);
}

TEST(Renderer, FramesReachTheDeviceInTheRenderPhase) {
    RenderTestWorld world;
    MakeSprite(1, 0, 0, Sprite::FromTexture(Texture::Create(8, 8)));
    world.player.StepFrames(3);
    // On this device each stepped frame is presented although the scene stands still, unlike on
    // the picture-keeping device below.
    EXPECT_EQ(world.device->FramesPresented(), 3u);
    EXPECT_EQ(world.device->LastCommandCount(), 1u);
    EXPECT_EQ(world.renderSystem.LastFrame().Size(), 1u);
}

// A window-like device: it keeps showing the last frame it was given, and counts presents.
struct PictureKeepingDevice final : Engine::IRenderDevice {
    Engine::Vector2Int OutputSize() const override { return size; }
    void Present(const Engine::RenderFrame&) override { ++presents; }
    bool KeepsLastPicture() const override { return true; }

    // Can be changed by a test to act as a resized window.
    Engine::Vector2Int size{Engine::ScreenInfo::DefaultWidth, Engine::ScreenInfo::DefaultHeight};
    int presents = 0;
};

TEST(Renderer, AStillSceneIsPresentedOnceWhileAnythingThatChangesThePictureIsPresented) {
    RenderTestWorld world;
    auto device = std::make_shared<PictureKeepingDevice>();
    world.renderSystem.SetDevice(device);
    auto texture = Texture::Create(8, 8);
    SpriteRenderer& sprite = MakeSprite(1, 0, 0, Sprite::FromTexture(texture));
    // Each step below runs a few frames and counts the presents, while the frame loop keeps
    // stepping (frame count and time go on).
    auto presentsOver = [&](int frames) {
        const int before = device->presents;
        const int64_t frameBefore = Engine::Time::FrameCount();
        world.player.StepFrames(frames);
        EXPECT_EQ(Engine::Time::FrameCount(), frameBefore + frames);
        return device->presents - before;
    };

    EXPECT_EQ(presentsOver(5), 1) << "a still scene is presented once, then kept";
    // Sixty stepped frames make one second, so the tween lasts about 30. The first 10 fall inside
    // it and the 30 after them carry on past its end.
    Engine::Tween::FromTo(0.0f, 2.0f, 0.5f, [&](float x) { sprite.GetTransform().SetPosition({x, 0, 0}); });
    EXPECT_EQ(presentsOver(10), 10) << "a running tween keeps it drawing";
    world.player.StepFrames(30);
    EXPECT_EQ(presentsOver(5), 0) << "still again once the tween is over";

    // The draw command stays the same here; only the texture's contents differ, so comparing
    // commands alone would miss it.
    texture->SetPixel(0, 0, Color::White());
    texture->Apply();
    EXPECT_EQ(presentsOver(3), 1) << "new pixels in the same texture";
    sprite.SetColor({0.1f, 0.5f, 0, 1});
    EXPECT_EQ(presentsOver(3), 1) << "a changed command";
    device->size = {600, 900};
    EXPECT_EQ(presentsOver(3), 1) << "a resized output";
    world.renderSystem.RequestRedraw();
    EXPECT_EQ(presentsOver(3), 1) << "a window that lost its picture";
    // The list is now empty, yet it must be presented once, or the device would go on showing the
    // destroyed sprite.
    Engine::Object::Destroy(&sprite.GetObject());
    EXPECT_EQ(presentsOver(3), 1) << "a command gone";
}

TEST(Material, ScrollingBackdropMovesByVelocityTimesTimeAndHoldsWhenStopped) {
    RenderTestWorld world;
    auto texture = Texture::Create(8, 8);
    texture->SetWrapMode(Engine::TextureWrapMode::Repeat);
    SpriteRenderer& backdrop = MakeSprite(1, 0, 0, Sprite::FromTexture(texture, 8));
    auto material = std::make_shared<Engine::Material>(Engine::MaterialShader::ScrollingTexture);
    material->SetVector(Engine::Material::VelocityProperty, {0.25f, 0, 0, 0});
    backdrop.SetSharedMaterial(material);
    // A second user of the material must not make it scroll twice as fast.
    MakeSprite(2, 0, 0, Sprite::FromTexture(texture, 8)).SetSharedMaterial(material);

    // Sixty frames are one second, so a velocity of 0.25 gives an offset of 0.25. If both sprites
    // advanced the material it would be 0.5.
    world.player.StepFrames(60);
    EXPECT_NEAR(material->DrawOffset().x, 0.25f, 1e-4f);
    // The offset has to be added up frame by frame; velocity times total time would drop to 0 at
    // this point.
    material->SetVector(Engine::Material::VelocityProperty, {0, 0, 0, 0});
    world.player.StepFrames(30);
    EXPECT_NEAR(material->DrawOffset().x, 0.25f, 1e-4f) << "velocity 0 holds the picture, it does not jump back";

    // The shifted uv rect [0.25, 1.25] is cut at 1 into two pieces that each sample inside the texture.
    const auto& frame = world.renderSystem.LastFrame();
    // Two sprites, each cut into two pieces. The first piece covers uv 0.25 to 1, a width of 0.75,
    // and the second wraps round to cover 0 to 0.25.
    ASSERT_EQ(frame.Size(), 4u);
    EXPECT_NEAR(frame.Commands()[0].uv.x, 0.25f, 1e-4f);
    EXPECT_NEAR(frame.Commands()[0].uv.width, 0.75f, 1e-4f);
    EXPECT_NEAR(frame.Commands()[1].uv.x, 0.0f, 1e-4f);
    EXPECT_NEAR(frame.Commands()[1].uv.width, 0.25f, 1e-4f);
    // The right edge of the first piece meets the left edge of the second, so the cut leaves no
    // gap.
    EXPECT_NEAR(frame.Commands()[0].corners[1].x, frame.Commands()[1].corners[0].x, 1e-3f);
}

TEST(Material, TheRenderersOwnMaterialIsACopyWhenShared) {
    Engine::Material shared;
    shared.color = Color{0, 1, 0, 1};
    RenderTestWorld world;
    SpriteRenderer& a = MakeSprite(1, 0, 0, Sprite::FromTexture(Texture::Create(8, 8)));
    auto common = std::make_shared<Engine::Material>(shared);
    a.SetSharedMaterial(common);
    // The test and the renderer hold the same material here, so asking for the renderer's own one
    // makes a copy, which SharedMaterial returns from then on.
    a.GetMaterial().color = Color{1, 0, 0, 1};
    EXPECT_EQ(common->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(a.SharedMaterial()->color, (Color{1, 0, 0, 1}));
    // A property that was never set reads as zero.
    EXPECT_FLOAT_EQ(common->GetVector("_Missing").x, 0.0f);
}

TEST(MeshRenderer, DrawsItsTrianglesThroughTheTransformAndSkipsBadMeshes) {
    RenderTestWorld world;
    Object& object = Object::Create("Mesh");
    object.GetTransform().SetPosition({1, 0, 0});
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // Two triangles form a unit square. For the first, (0, 1, 0) cross (1, 0, 0) is (0, 0, -1), so
    // the normals face the camera; swapping two indices would turn them round.
    mesh->triangles = {0, 2, 1, 1, 2, 3};
    mesh->RecalculateNormals();
    renderer.SetMesh(mesh);
    EXPECT_FLOAT_EQ(mesh->Area(), 1.0f);
    EXPECT_NEAR(mesh->normals[0].z, -1.0f, 1e-6f);

    const auto& list = world.Build();
    ASSERT_EQ(list.Size(), 1u);
    // One vertex per index, so the two corners shared by the triangles appear twice: six and not
    // four.
    EXPECT_EQ(list.Commands()[0].vertexCount, 6u);
    // World x 1 is 96 pixels right of the centre: 270 + 96 = 366. World y 0 is the middle, 480.
    EXPECT_EQ(list.Vertices()[0].position, (Engine::Vector2{366, 480}));

    // Index 7 lies beyond the four vertices, and the whole mesh is left out rather than its good
    // triangles drawn. The renderer shares the mesh, so no new SetMesh is needed.
    mesh->triangles.push_back(7);
    EXPECT_TRUE(world.Build().Empty());
}

}  // namespace
}  // namespace Stonewake::Testing
