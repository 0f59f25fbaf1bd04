/*
 * Checks the dev panel from its toggle down to its init module. The toggle and game button tests
 * work on plain values: times, flags and sessions go in, and a state, a delay or a next session
 * comes out. The enabler and init module tests share one static switch, which linking settings or
 * creating the component turns on and UnloadStatic turns off. That switch outlives a test, so both
 * tests unload it at their start and at their end.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/log/Log.h"
#include "puzzle/devpanel/DevPanelEnabler.h"
#include "puzzle/devpanel/DevPanelGameButtons.h"
#include "puzzle/devpanel/DevPanelInitModule.h"
#include "puzzle/devpanel/DevPanelToggle.h"

using namespace Velmora::BlockGame;
using Action = DevPanelGameButtons::Action;

TEST(DevPanelToggle, TapsShowTheButtonsAndLongHoldsHideTheToggle) {
    struct Case {
        float held;
        bool tap;
    };
    // Exactly 1 s is still a tap: the hold needs strictly more.
    for (const Case c : {Case{0.5f, true}, Case{1.0f, true}, Case{1.0001f, false}}) {
        DevPanelToggle toggle;
        toggle.OnToggleButtonPointerDown(10.0f);
        // The release takes no time of its own, so the hold is measured up to this update.
        // Starting at 10 shows that the difference counts: 11.0 is a tap, 11.0001 is not.
        toggle.Update(10.0f + c.held);
        EXPECT_EQ(toggle.OnToggleButtonPointerUp(), c.tap) << c.held;
        EXPECT_EQ(toggle.IsButtonsDisplayed(), c.tap) << c.held;
        EXPECT_EQ(toggle.IsHidden(), !c.tap) << c.held;
        EXPECT_EQ(toggle.ToggleAlpha(), c.tap ? 1.0f : 0.0f);
    }
}

TEST(DevPanelToggle, TheStaggerSkipsInactiveButtons) {
    // An inactive button gets no delay and uses up no step, so the button at index 2 starts at
    // 0.04 s, not 0.08 s.
    const std::vector<std::optional<float>> delays = DevPanelToggle::StaggerDelays({true, false, true, true});
    ASSERT_EQ(delays.size(), 4u);
    EXPECT_FLOAT_EQ(*delays[0], 0.0f);
    EXPECT_FALSE(delays[1]);
    EXPECT_FLOAT_EQ(*delays[2], 0.04f);
    EXPECT_FLOAT_EQ(*delays[3], 0.08f);
}

TEST(DevPanelGameButtons, ButtonsAndSessionsPerMode) {
    EXPECT_TRUE(DevPanelGameButtons::IsShown(Action::Next, GameMode::Adventure));
    EXPECT_FALSE(DevPanelGameButtons::IsShown(Action::Classic, GameMode::Classic));
    EXPECT_TRUE(DevPanelGameButtons::IsShown(Action::Adventure, GameMode::Classic));
    EXPECT_FALSE(DevPanelGameButtons::IsShown(Action::Adventure, GameMode::Adventure));

    struct Case {
        Action button;
        ActiveSession current;
        std::optional<ActiveSession> next;
    };
    const ActiveSession adventure3(GameMode::Adventure, 3);
    // An empty next means that the button starts no session. Previous stops at level 0 instead of
    // going to -1.
    const Case cases[] = {
        {Action::Previous, ActiveSession(GameMode::Adventure, 0), ActiveSession(GameMode::Adventure, 0)},
        {Action::Previous, adventure3, ActiveSession(GameMode::Adventure, 2)},
        {Action::Next, adventure3, ActiveSession(GameMode::Adventure, 4)},
        {Action::Restart, adventure3, adventure3},
        {Action::Classic, adventure3, ActiveSession(GameMode::Classic, 0)},
        {Action::Classic, ActiveSession(GameMode::Classic, 0), std::nullopt},
        {Action::Adventure, ActiveSession(GameMode::Classic, 0), ActiveSession(GameMode::Adventure, 7)},
        {Action::Adventure, adventure3, std::nullopt},
        {Action::Fail, adventure3, std::nullopt},
    };
    for (const Case& c : cases) {
        // The 7 is the level that Adventure opens from a classic game. The other buttons ignore
        // it: Next from level 3 gives 4.
        const std::optional<ActiveSession> got = DevPanelGameButtons::SessionFor(c.button, c.current, 7);
        ASSERT_EQ(got.has_value(), c.next.has_value()) << static_cast<int>(c.button);
        if (got) {
            EXPECT_EQ(got->GameMode(), c.next->GameMode());
            EXPECT_EQ(got->LevelIndex(), c.next->LevelIndex());
        }
    }
}

TEST(DevPanelEnabler, OffUntilLinkedAndFollowsItsSettings) {
    DevPanelEnabler::UnloadStatic();
    EXPECT_FALSE(DevPanelEnabler::IsActive());
    DevPanelEnabler::LinkSettings(std::nullopt);
    EXPECT_FALSE(DevPanelEnabler::IsActive());
    DevPanelEnabler::LinkSettings(DevPanelSettings{true});
    EXPECT_TRUE(DevPanelEnabler::IsActive());
    DevPanelEnabler::UnloadStatic();
}

TEST(DevPanelInitModule, MissingSettingsAreLoggedAndThePanelStaysOff) {
    DevPanelEnabler::UnloadStatic();
    std::vector<std::string> errors;
    // The callback writes to errors by reference, so errors is declared first and is destroyed
    // after the handle.
    Engine::CallbackHandle listener = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    // The module is a temporary; what it sets is read afterwards through the static enabler.
    DevPanelInitModule(std::nullopt).CreateComponent();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Dev Panel settings is not set!"), std::string::npos);
    EXPECT_FALSE(DevPanelEnabler::IsActive());

    // The shipped settings keep the panel off.
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
    EXPECT_FALSE(loader.Load("init/DevPanelSettings.json").Required<bool>("isEnabled"));
    DevPanelInitModule(DevPanelSettings{true}).CreateComponent();
    EXPECT_TRUE(DevPanelEnabler::IsActive());
    DevPanelEnabler::UnloadStatic();
}
