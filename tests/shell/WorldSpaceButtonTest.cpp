#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "shell/ui/UIExtensions.h"
#include "shell/ui/WorldSpaceButton.h"
#include "shell/ui/WorldSpaceRaycaster.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using Stonewake::Testing::HeadlessPlayer;

struct ClickCounter {
    int clicks = 0;
    void Watch(Engine::Button& button) {
        button.OnClick.Subscribe(Engine::SubscriberKey::Of(this, reinterpret_cast<std::uintptr_t>(&button)), [this] { ++clicks; });
    }
};

class WorldButtons : public ::testing::Test {
protected:
    WorldButtons() {
        player.Boot();
        Engine::Object& cameraObject = Engine::Object::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Engine::Camera>();
        system = &Engine::Object::Create("EventSystem").AddComponent<Engine::EventSystem>();
        player.StepFrames(1);
    }

    static WorldSpaceButton& MakeButton(const char* name, Engine::Vector3 position) {
        Engine::Object& object = Engine::Object::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::Button>();
        object.AddComponent<Engine::BoxCollider2D>().SetSize({2.0f, 2.0f});
        return object.AddComponent<WorldSpaceButton>();
    }

    static Engine::Vector2 ScreenOf(Engine::Vector3 world) { return Engine::Camera::Main()->WorldToScreenPoint(world).XY(); }

    HeadlessPlayer player;
    Engine::EventSystem* system = nullptr;
};

TEST_F(WorldButtons, AClickByCodeSelectsClicksNextFrameAndDeselectsLater) {
    Engine::Button& button = Engine::Object::Create("Button").AddComponent<Engine::Button>();
    ClickCounter counter;
    counter.Watch(button);
    UIExtensions::ClickButton(button);
    EXPECT_EQ(system->CurrentSelectedGameObject(), &button.GetObject());
    EXPECT_EQ(counter.clicks, 0);
    player.StepFrames(1);
    EXPECT_EQ(counter.clicks, 1);
    player.StepSeconds(0.15);
    EXPECT_EQ(system->CurrentSelectedGameObject(), &button.GetObject());
    player.StepSeconds(0.1);
    EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);
}

TEST_F(WorldButtons, TheRayClicksTheNearestListedButtonUnderThePointer) {
    WorldSpaceButton& far = MakeButton("Far", {0.0f, 0.0f, 5.0f});
    WorldSpaceButton& near = MakeButton("Near", {0.5f, 0.0f, 1.0f});
    WorldSpaceButton& aside = MakeButton("Aside", {4.0f, 0.0f, 0.0f});
    player.StepFrames(2);
    ASSERT_TRUE(near.IsInitialized());
    ClickCounter farClicks, nearClicks;
    farClicks.Watch(*far.button);
    nearClicks.Watch(*near.button);

    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(ScreenOf({0.0f, 0.0f, 0.0f})));
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), &near);
    player.StepFrames(1);
    EXPECT_EQ(nearClicks.clicks, 1);
    EXPECT_EQ(farClicks.clicks, 0);
    WorldSpaceRaycaster::OnPointerUp();
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), nullptr);

    // A disabled button leaves the list; the one behind it takes the click.
    near.SetEnabled(false);
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(ScreenOf({0.0f, 0.0f, 0.0f})));
    EXPECT_EQ(WorldSpaceRaycaster::PressedButton(), &far);
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(ScreenOf({-4.0f, 3.0f, 0.0f}))) << "nothing there";
    (void)aside;
}

}  // namespace
