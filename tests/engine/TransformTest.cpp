#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Stonewake::Testing::HeadlessPlayer;

// Where the transform's origin is, asked both ways: the point query and the kept world map
// that renderers draw with. Reading the map first makes it current, so a later change that
// fails to reach it shows as a stale answer.
void ExpectAt(const Engine::Transform& transform, Vector3 expected, const char* when) {
    const Vector3 position = transform.Position();
    EXPECT_NEAR(position.x, expected.x, 1e-4f) << when;
    EXPECT_NEAR(position.y, expected.y, 1e-4f) << when;
    EXPECT_NEAR(position.z, expected.z, 1e-4f) << when;
    const Vector2 drawn = transform.LocalToWorld().Apply({0, 0});
    EXPECT_NEAR(drawn.x, expected.x, 1e-4f) << when << " (world map)";
    EXPECT_NEAR(drawn.y, expected.y, 1e-4f) << when << " (world map)";
    EXPECT_NEAR(transform.WorldZ(), expected.z, 1e-4f) << when << " (world map)";
}

TEST(Transform, AChildFollowsEveryChangeAboveItAndItsOwnParentChanges) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& top = Engine::Object::Create("top");
    Engine::Object& middle = Engine::Object::Create("middle", &top.GetTransform());
    Engine::Object& child = Engine::Object::Create("child", &middle.GetTransform());
    Engine::Object& other = Engine::Object::Create("other");
    Engine::Transform& t = child.GetTransform();
    middle.GetTransform().SetLocalPosition({1, 0, 0});
    t.SetLocalPosition({2, 0, 1});
    ExpectAt(t, {3, 0, 1}, "at rest");

    top.GetTransform().SetLocalPosition({0, 5, 0});
    ExpectAt(t, {3, 5, 1}, "after the top moved");
    middle.GetTransform().SetLocalRotation(90.0f);
    ExpectAt(t, {1, 7, 1}, "after the middle turned a quarter");
    top.GetTransform().SetLocalScale({2, 2, 2});
    ExpectAt(t, {2, 9, 2}, "after the top doubled");
    const Vector2 childAxis = t.LocalToWorld().ApplyVector({1, 0});
    EXPECT_NEAR(childAxis.x, 0.0f, 1e-4f);
    EXPECT_NEAR(childAxis.y, 2.0f, 1e-4f) << "the child's own x axis is turned and scaled from above";

    middle.SetActive(false);
    top.GetTransform().SetLocalPosition({0, 0, 0});
    middle.SetActive(true);
    ExpectAt(t, {2, 4, 2}, "after the top moved while the middle was inactive");

    other.GetTransform().SetLocalPosition({10, 0, 0});
    t.SetParent(&other.GetTransform(), false);
    ExpectAt(t, {12, 0, 1}, "under a new parent, keeping the local place");
    t.SetParent(&middle.GetTransform(), true);
    ExpectAt(t, {12, 0, 1}, "back under the middle, keeping the world place");
    middle.GetTransform().SetLocalPosition({3, 0, 0});
    ExpectAt(t, {16, 0, 1}, "after the new parent moved");
    t.SetParent(nullptr, true);
    middle.GetTransform().SetLocalPosition({0, 0, 0});
    ExpectAt(t, {16, 0, 1}, "at the root, untouched by the old parent");
}

TEST(Transform, ACopiedTreeIsPlacedOnItsOwn) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& root = Engine::Object::Create("root");
    Engine::Object& leaf = Engine::Object::Create("leaf", &root.GetTransform());
    root.GetTransform().SetLocalRotation(180.0f);
    leaf.GetTransform().SetLocalPosition({1, 0, 0});
    ExpectAt(leaf.GetTransform(), {-1, 0, 0}, "the original");

    Engine::Object& copy = Engine::Object::Instantiate(root, Vector3{5, 5, 0});
    Engine::Transform& copiedLeaf = *copy.GetTransform().GetChild(0);
    ExpectAt(copiedLeaf, {4, 5, 0}, "the copy, turned like the original");
    copy.GetTransform().SetLocalRotation(0.0f);
    ExpectAt(copiedLeaf, {6, 5, 0}, "the copy after its root turned back");
    ExpectAt(leaf.GetTransform(), {-1, 0, 0}, "the original, untouched by its copy");
}

}  // namespace
