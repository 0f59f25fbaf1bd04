/*
 * Hands made-up SDL events to the event pump and checks what reaches the engine's input, render
 * system, components and quit flag. WindowFixture boots a headless player, opens a window on SDL's
 * dummy driver and ties a pump to both; the tests then call Handle directly instead of going
 * through SDL's event queue. Input and redraws are checked after stepping frames, while focus,
 * pause and quit are checked straight after Handle.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/IRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/screen/Screen.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/support/HeadlessPlayer.h"

namespace Stonewake::Testing {
namespace {

// Records the focus and pause changes relayed to components.
struct AppWatcher : Engine::Component {
    void OnApplicationFocus(bool focus) override { focusChanges.push_back(focus); }
    void OnApplicationPause(bool paused) override { pauseChanges.push_back(paused); }
    std::vector<bool> focusChanges;
    std::vector<bool> pauseChanges;
};

// A real SDL window on SDL's dummy video driver: no display needed.
struct WindowFixture {
    WindowFixture() {
        // SDL reads this hint when its video subsystem starts, so it has to be set before the
        // window is made.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        player.Boot();
        window = std::make_unique<Engine::SdlWindow>("test");
        pump = std::make_unique<Engine::SdlEventPump>(player.Runtime(), *window);
    }
    ~WindowFixture() {
        // The pump was built on a reference to the window, so it goes first. The player is a
        // member and outlives this body.
        pump.reset();
        window.reset();
        Engine::Screen::Reset();
    }

    // Zeroes the event and fills in the fixture's own window id, so the event is addressed to that
    // window.
    SDL_Event WindowEvent(SDL_WindowEventID id) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window->WindowId();
        event.window.event = static_cast<uint8_t>(id);
        return event;
    }

    HeadlessPlayer player;
    std::unique_ptr<Engine::SdlWindow> window;
    std::unique_ptr<Engine::SdlEventPump> pump;
};

TEST(RenderSdlInput, MouseAndSingleTouchFeedPointAndClickFromTheLowerLeft) {
    WindowFixture fixture;
    EXPECT_EQ(Engine::Screen::Width(), 540);
    EXPECT_EQ(Engine::Screen::Height(), 960);
    Engine::Input& input = fixture.player.Runtime().GetInput();

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 60;
    fixture.pump->Handle(down);
    fixture.player.StepFrames(1);
    // SDL counts y downwards from the top and the engine upwards from the bottom: 960 - 60 = 900.
    EXPECT_EQ(input.Point().ReadValue(), (Engine::Vector2{100, 900}));
    EXPECT_TRUE(input.Click().WasPressedThisFrame());

    // The left button is still held here, so a release reported in this frame could only come from
    // the right one.
    SDL_Event right = down;
    right.type = SDL_MOUSEBUTTONUP;
    right.button.button = SDL_BUTTON_RIGHT;
    fixture.pump->Handle(right);
    fixture.player.StepFrames(1);
    EXPECT_FALSE(input.Click().WasReleasedThisFrame()) << "only the left button clicks";

    // SDL gives finger positions as fractions of the window: 0.5 * 540 = 270 across, and 0.25 *
    // 960 = 240 from the top, which is 720 from the bottom.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_Event second = finger;
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    SDL_Event copied{};
    copied.type = SDL_MOUSEMOTION;
    // SDL marks the mouse events it makes out of touches with this id. If the copy were followed,
    // the point would end up near the corner.
    copied.motion.which = SDL_TOUCH_MOUSEID;
    copied.motion.x = 1;
    copied.motion.y = 1;
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    // Lets go of the left button first, so that the finger's press below counts as a new click.
    fixture.pump->Handle(up);
    fixture.player.StepFrames(1);
    EXPECT_TRUE(input.Click().WasReleasedThisFrame());
    fixture.pump->Handle(finger);
    fixture.pump->Handle(second);
    fixture.pump->Handle(copied);
    fixture.player.StepFrames(1);
    EXPECT_EQ(input.Point().ReadValue(), (Engine::Vector2{270, 720})) << "the second finger and SDL's mouse copy are ignored";
    EXPECT_TRUE(input.Click().WasPressedThisFrame());

    SDL_Event lift = finger;
    lift.type = SDL_FINGERUP;
    // The finger is lifted at another height than it landed, which shows that the release also
    // moves the point: 960 - 480 = 480.
    lift.tfinger.y = 0.5f;
    fixture.pump->Handle(lift);
    fixture.player.StepFrames(1);
    EXPECT_TRUE(input.Click().WasReleasedThisFrame());
    EXPECT_EQ(input.Point().ReadValue(), (Engine::Vector2{270, 480}));
}

// Counts presents; like a window, it keeps its last picture.
struct CountingDevice final : Engine::IRenderDevice {
    Engine::Vector2Int OutputSize() const override { return {Engine::ScreenInfo::DefaultWidth, Engine::ScreenInfo::DefaultHeight}; }
    void Present(const Engine::RenderFrame&) override { ++presents; }
    // Tells the render system that an unchanged frame need not be presented again, which the
    // counts below depend on.
    bool KeepsLastPicture() const override { return true; }
    int presents = 0;
};

TEST(RenderSdlInput, AWindowThatLostItsPictureIsRedrawnWhileNothingMoves) {
    WindowFixture fixture;
    auto device = std::make_shared<CountingDevice>();
    Engine::RenderSystem::Install(fixture.player.Runtime(), device);
    fixture.player.StepFrames(3);
    // Three frames of an unchanging scene give one present; this is the baseline for the loop.
    ASSERT_EQ(device->presents, 1);
    for (const SDL_WindowEventID id : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
        SCOPED_TRACE(static_cast<int>(id));
        const int before = device->presents;
        fixture.pump->Handle(fixture.WindowEvent(id));
        fixture.player.StepFrames(3);
        // Three frames but one more present: the redraw request is used up by the first of them.
        EXPECT_EQ(device->presents, before + 1);
    }
}

TEST(RenderSdlInput, FocusMinimiseAndCloseReachTheRuntime) {
    WindowFixture fixture;
    auto& watcher = Engine::Object::Create("Watcher").AddComponent<AppWatcher>();
    fixture.pump->Handle(fixture.WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Sent twice on purpose; the watcher must hear of the loss once.
    fixture.pump->Handle(fixture.WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    fixture.pump->Handle(fixture.WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    fixture.pump->Handle(fixture.WindowEvent(SDL_WINDOWEVENT_RESTORED));
    fixture.pump->Handle(fixture.WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Five events give two entries in each list, since minimise and restore drive the pause and
    // leave the focus alone.
    EXPECT_EQ(watcher.focusChanges, (std::vector<bool>{false, true})) << "repeats are not relayed";
    EXPECT_EQ(watcher.pauseChanges, (std::vector<bool>{true, false}));

    // Losing focus and being minimised must not count as asking to quit.
    EXPECT_FALSE(fixture.player.Runtime().QuitRequested());
    fixture.pump->Handle(fixture.WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(fixture.player.Runtime().QuitRequested());
}

}  // namespace
}  // namespace Stonewake::Testing
