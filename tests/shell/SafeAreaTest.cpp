#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/screen/Screen.h"
#include "engine/ui/RectTransform.h"
#include "shell/overlay/NotchSaveArea.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Stonewake::Testing::HeadlessPlayer;
using Velmora::BlockGame::NotchSaveArea;

Engine::RectTransform& NewRect(const char* name) { return Engine::RectTransform::Of(Engine::Object::Create(name)); }

void SetSafeArea(Rect area) {
    Engine::ScreenInfo info = Engine::Screen::Info();
    info.safeArea = area;
    Engine::Screen::Set(info);
}

struct SafeAreaWorld : ::testing::Test {
    SafeAreaWorld() { player.Boot(); }
    ~SafeAreaWorld() override { Engine::Screen::Reset(); }

    HeadlessPlayer player;
};

TEST(SafeArea, AnchorsFollowTheSafeAreaOnTheAxesThatConform) {
    struct Case {
        const char* name;
        Rect safeArea;  // of the 540 x 960 screen
        bool conformX;
        bool conformY;
        Vector2 anchorMin;
        Vector2 anchorMax;
    };
    const Case cases[] = {
        {"whole screen", {0, 0, 540, 960}, true, true, {0, 0}, {1, 1}},
        {"notch and home bar", {0, 48, 540, 864}, true, true, {0, 0.05f}, {1, 0.95f}},
        {"side insets", {27, 0, 486, 960}, true, true, {0.05f, 0}, {0.95f, 1}},
        {"side insets ignored", {27, 48, 486, 864}, false, true, {0, 0.05f}, {1, 0.95f}},
        {"vertical insets ignored", {27, 48, 486, 864}, true, false, {0.05f, 0}, {0.95f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlayer world;
        world.Boot();
        SetSafeArea(c.safeArea);
        Engine::RectTransform& page = NewRect("Page");
        NotchSaveArea area;
        area.safePanels = {&page, nullptr};
        area.conformX = c.conformX;
        area.conformY = c.conformY;

        area.Init();

        EXPECT_NEAR(page.AnchorMin().x, c.anchorMin.x, 1e-5f);
        EXPECT_NEAR(page.AnchorMin().y, c.anchorMin.y, 1e-5f);
        EXPECT_NEAR(page.AnchorMax().x, c.anchorMax.x, 1e-5f);
        EXPECT_NEAR(page.AnchorMax().y, c.anchorMax.y, 1e-5f);
        EXPECT_EQ(NotchSaveArea::RegisteredCount(), 1) << "empty entries are skipped";
        Engine::Screen::Reset();
    }
}

TEST_F(SafeAreaWorld, TheAreaIsAppliedOnlyWhenItChangesOrWhenForced) {
    Engine::RectTransform& page = NewRect("Page");
    NotchSaveArea area;
    area.safePanels = {&page};
    area.Init();
    page.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});

    NotchSaveArea::Refresh();
    EXPECT_EQ(page.AnchorMin(), (Vector2{0.2f, 0.2f})) << "nothing changed, nothing applied";

    SetSafeArea({0, 96, 540, 864});
    NotchSaveArea::Refresh();
    EXPECT_NEAR(page.AnchorMin().y, 0.1f, 1e-5f);
    EXPECT_EQ(NotchSaveArea::LastSafeArea(), (Rect{0, 96, 540, 864}));

    page.SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    Engine::RectTransform& late = NewRect("Late");
    NotchSaveArea::RegisterRectTransform(late);
    EXPECT_NEAR(late.AnchorMin().y, 0.1f, 1e-5f) << "registering after Init applies at once";
    EXPECT_NEAR(page.AnchorMin().y, 0.1f, 1e-5f);
}

TEST_F(SafeAreaWorld, RectanglesThatWentAwayAreDroppedWhenTheAreaIsApplied) {
    Engine::RectTransform& kept = NewRect("Kept");
    Engine::RectTransform& gone = NewRect("Gone");
    NotchSaveArea::RegisterRectTransform(kept);
    NotchSaveArea::RegisterRectTransform(gone);
    EXPECT_EQ(NotchSaveArea::RegisteredCount(), 2) << "nothing is applied before an instance ran Init";

    Engine::Object::Destroy(&gone.GetObject());
    player.StepFrames(1);
    NotchSaveArea area;
    area.Init();

    EXPECT_EQ(NotchSaveArea::RegisteredCount(), 1);
    EXPECT_EQ(kept.AnchorMax(), (Vector2{1, 1}));
}

}  // namespace
