#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/hud/RevivePopup.h"
#include "puzzle/hud/UIGame.h"
#include "shell/audio/AudioController.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/GameSceneWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::BlockGame;

Engine::Vector2 CentreOf(Engine::Component& widget) { return Engine::RectTransform::Of(widget.GetObject()).ScreenRect().Center(); }

void Click(GameSceneWorld& world, Engine::Vector2 at) {
    world.player.PointerDown(at);
    world.player.StepFrames(1);
    world.player.PointerUp(at);
    world.player.StepFrames(1);
}

int ButtonSoundsPlaying(GameSceneWorld& world) {
    const AudioClips::Clip& clip = AudioController::AudioClips()->buttonSound;
    int playing = 0;
    for (const Engine::AudioSource* source : world.player.Scenes().FindObjectsOfType<Engine::AudioSource>()) {
        if (source->IsPlaying() && source->Clip() == clip) ++playing;
    }
    return playing;
}

// The scene's buttons take real pointer input: "Point" and "Click" reach them through the event system.
TEST(GameClick, TheRevivePopupsButtonAndBackgroundActOnInjectedClicks) {
    GameSceneWorld world;
    world.SkipStartAnimation();
    RevivePopup& popup = *UIController::GetPage<UIGame>()->RevivePopup();
    int closes = 0;
    popup.Show(5, [&](bool) { ++closes; });
    world.player.StepFrames(1);

    Engine::Button& button = *popup.reviveButton;
    int clicks = 0;
    button.OnClick.Subscribe(Engine::SubscriberKey::Of(&clicks), [&] { ++clicks; });
    Click(world, CentreOf(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ButtonSoundsPlaying(world), 1) << "the button's own action ran";
    EXPECT_TRUE(popup.IsOpened());

    // A press on the dimmed background is the popup's pointer trigger: it closes the popup.
    const Engine::Rect panel = Engine::RectTransform::Of(button.GetObject().GetTransform().Parent()->GetObject()).ScreenRect();
    Click(world, {panel.Center().x, panel.y - 40.0f});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup.IsOpened());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Stonewake::Testing
