/*
 * Exercises four pieces of menu and game-over UI on their own. The tests that need objects boot a
 * HeadlessPlayer first and build just the objects they touch, while the heading test calls a
 * static function and needs no player. Where a result takes time, the test steps the player itself
 * and then reads the outcome from the object or its RectTransform.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/menu/FtueHandController.h"
#include "puzzle/menu/MenuButton.h"
#include "puzzle/menu/UIMainMenuButton.h"
#include "puzzle/windows/UIScoreGameOver.h"
#include "tests/support/HeadlessPlayer.h"

namespace Velmora::BlockGame {
namespace {

using Stonewake::Testing::HeadlessPlayer;
using FTUE::FtueHandController;

// The hand with its picture, as a scene authors it.
FtueHandController& AddHand() {
    Engine::Object& object = Engine::Object::Create("Tutorial Hand");
    Engine::Object& hand = Engine::Object::Create("Hand", &object.GetTransform());
    // Switched off before the component is added, so that handObject is already assigned when
    // SetActive(true) wakes the controller.
    object.SetActive(false);
    auto& controller = object.AddComponent<FtueHandController>();
    controller.handObject = hand;
    object.SetActive(true);
    return controller;
}

TEST(FtueHand, ShownUntilThePlayerPressesItAndNeverAgain) {
    HeadlessPlayer player;
    player.Boot();
    FtueHandController& first = AddHand();
    EXPECT_TRUE(first.handObject->ActiveSelf());
    EXPECT_TRUE(first.GetObject().ActiveSelf());
    Engine::PointerEventData press;
    first.OnPointerDown(press);
    EXPECT_FALSE(first.handObject->ActiveSelf());
    EXPECT_FALSE(first.GetObject().ActiveSelf());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(FtueHandController::HandFtueShownKey), 1);

    // The next menu: the hand stays away.
    FtueHandController& next = AddHand();
    // AddHand ends by activating the object, so finding it inactive here means the controller
    // switched it off again during activation.
    EXPECT_FALSE(next.handObject->ActiveSelf());
    EXPECT_FALSE(next.GetObject().ActiveSelf());
}

TEST(MenuButton, RemovesItselfInABuildWithoutTheMenuScene) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& object = Engine::Object::Create("Menu Button");
    object.AddComponent<Engine::Button>();
    // Held as a Ref because it is tested after the component is gone; a plain reference would
    // dangle by then.
    Engine::Ref<MenuButton> button = object.AddComponent<MenuButton>();
    player.StepFrames(1);
    EXPECT_FALSE(button);
}

TEST(UIScoreGameOver, HeadingComparesTheScoreWithTheBest) {
    // A score equal to the best earns the good heading (100 of 100), but a best of 0 gives "OOPS!"
    // even for a score of 50.
    const struct {
        int score, best;
        const char* heading;
    } cases[] = {
        {120, 100, "IMPRESIVE!"}, {100, 100, "IMPRESIVE!"}, {99, 100, "OOPS!"},
        {0, 0, "OOPS!"},          {50, 0, "OOPS!"},         {250, 100, "IMPRESIVE!"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIScoreGameOver::Heading(c.score, c.best), c.heading) << c.score << " of " << c.best;
}

TEST(UIMainMenuButton, SlidesBetweenItsPlaceAndBesideTheScreen) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& object = Engine::Object::Create("Button");
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchoredPosition({120.0f, 40.0f});
    UIMainMenuButton button;
    button.rect = rect;
    button.button = object.AddComponent<Engine::Button>();
    button.showHideDuration = 0.5f;
    // Init takes the hidden x. Hide ends at -900, and Show returns to 120, the x the rect had when
    // Init ran.
    button.Init(-900.0f);
    EXPECT_EQ(button.Button(), button.button.Get());

    button.Hide();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 120.0f);
    button.Show(true);  // ignored: the slide out is running
    // 0.6 seconds outlasts the 0.5 second slide, so x has settled.
    player.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -900.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 40.0f);

    button.Show();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -900.0f);
    // Halfway through the slide x is checked as a range, so the test doesn't depend on the easing
    // curve.
    player.StepSeconds(0.25);
    EXPECT_GT(rect.AnchoredPosition().x, -900.0f);
    EXPECT_LT(rect.AnchoredPosition().x, 120.0f);
    player.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 120.0f);
    // With true the move is immediate: x is read without stepping the player.
    button.Hide(true);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -900.0f);
}

}  // namespace
}  // namespace Velmora::BlockGame
