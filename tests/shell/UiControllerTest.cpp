#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/events/PointerTrigger.h"
#include "shell/ui/IPopupWindow.h"
#include "shell/ui/UICanvasBuilder.h"
#include "shell/ui/UIExtensions.h"
#include "shell/ui/UIUtils.h"
#include "shell/ui/UIController.h"
#include "shell/ui/UIPage.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;
using Velmora::BlockGame::IPopupWindow;
using Velmora::BlockGame::UIController;
using Velmora::BlockGame::UIPage;

// A page that records its calls; its animations report at once unless told to wait.
class RecordingPage : public UIPage {
public:
    int inits = 0;
    int shows = 0;
    int hides = 0;
    int unloads = 0;
    bool closesAtOnce = true;
    bool canvasOnWhenShowStarted = false;

    void Init() override { ++inits; }
    void PlayShowAnimation() override {
        ++shows;
        canvasOnWhenShowStarted = Canvas()->Enabled();
        UIController::OnPageOpened(*this);
    }
    void PlayHideAnimation() override {
        ++hides;
        if (closesAtOnce) UIController::OnPageClosed(*this);
    }
    void Unload() override {
        ++unloads;
        UIPage::Unload();
    }
};

class PageA final : public RecordingPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.PageA";
    std::string_view PageTypeName() const override { return TypeFullName; }
};

class PageB final : public RecordingPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.PageB";
    std::string_view PageTypeName() const override { return TypeFullName; }
};

class NestedPage final : public RecordingPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Tests.NestedPage";
    std::string_view PageTypeName() const override { return TypeFullName; }
};

class Popup final : public Engine::Component, public IPopupWindow {
public:
    bool IsOpened() const override { return true; }
};

struct PageEventLog {
    std::vector<std::string> lines;

    PageEventLog() {
        UIController::PageOpened().Subscribe(Engine::SubscriberKey::Of(this, 1), [this](UIPage* page, std::type_index type) {
            lines.push_back("opened " + std::string(page->PageTypeName()) + (type == typeid(*page) ? "" : " (wrong type)"));
        });
        UIController::PageClosed().Subscribe(Engine::SubscriberKey::Of(this, 2), [this](UIPage* page, std::type_index) {
            lines.push_back("closed " + std::string(page->PageTypeName()));
        });
        UIController::PopupOpened().Subscribe(Engine::SubscriberKey::Of(this, 3),
                                              [this](IPopupWindow*, bool state) { lines.push_back(state ? "popup opened" : "popup ?"); });
        UIController::PopupClosed().Subscribe(Engine::SubscriberKey::Of(this, 4),
                                              [this](IPopupWindow*, bool state) { lines.push_back(state ? "popup ?" : "popup closed"); });
    }
};

struct UiControllerWorld : ::testing::Test {
    UiControllerWorld() {
        player.Boot();
        Engine::Object::Create("Main Camera").AddComponent<Engine::Camera>();
        Engine::Object& root = Engine::Object::Create("Canvas");
        root.AddComponent<Engine::Canvas>();
        scaler = &root.AddComponent<Engine::CanvasScaler>();
        controller = &root.AddComponent<UIController>();
    }
    ~UiControllerWorld() override { Engine::Screen::Reset(); }

    template <class T>
    T& AddPage(const std::string& name, Engine::Transform* parent = nullptr) {
        Engine::Object& object = Engine::Object::Create(name, parent != nullptr ? parent : &controller->GetTransform());
        object.AddComponent<Engine::Canvas>();
        object.AddComponent<Engine::GraphicRaycaster>();
        return object.AddComponent<T>();
    }

    HeadlessPlayer player;
    Engine::CanvasScaler* scaler = nullptr;
    UIController* controller = nullptr;
};

TEST_F(UiControllerWorld, RegistersDirectChildPagesOnceAndStartsThemHidden) {
    PageA& a = AddPage<PageA>("A");
    Engine::Object::Create("Plain child", &controller->GetTransform());
    PageB& b = AddPage<PageB>("B");
    PageA& duplicate = AddPage<PageA>("A again");
    NestedPage& nested = AddPage<NestedPage>("Nested", &b.GetTransform());
    SaveTest::LogLines log;

    controller->Init();
    controller->InitPages();

    EXPECT_EQ(UIController::Pages(), (std::vector<UIPage*>{&a, &b}));
    EXPECT_EQ(UIController::GetPage<PageA>(), &a);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                        "[UI Controller] Page Velmora.Tests.PageA is already added to the UIController. Please remove the duplicate "
                        "object to resolve this issue."),
              1);
    EXPECT_EQ(UIController::GetPage<NestedPage>(), nullptr);
    EXPECT_FALSE(UIController::IsDisplayed<NestedPage>());
    EXPECT_THROW(UIController::ShowPage<NestedPage>(), std::out_of_range);
    EXPECT_EQ(nested.shows, 0);
    for (RecordingPage* page : std::vector<RecordingPage*>{&a, &b}) {
        EXPECT_EQ(page->inits, 1);
        EXPECT_FALSE(page->IsPageDisplayed());
        EXPECT_FALSE(page->Canvas()->Enabled());
        EXPECT_EQ(page->DefaultName(), page->GetObject().Name());
    }
    EXPECT_EQ(duplicate.inits, 0);
}

TEST_F(UiControllerWorld, ShowPageStartsTheAnimationBeforeTheCanvasAndOnlyOnce) {
    PageA& a = AddPage<PageA>("A");
    controller->Init();
    controller->InitPages();
    PageEventLog events;

    UIController::ShowPage<PageA>();
    UIController::ShowPage<PageA>();

    EXPECT_EQ(a.shows, 1);
    EXPECT_FALSE(a.canvasOnWhenShowStarted);
    EXPECT_TRUE(a.IsPageDisplayed());
    EXPECT_TRUE(a.Canvas()->Enabled());
    EXPECT_TRUE(a.GraphicRaycaster()->Enabled());
    EXPECT_TRUE(UIController::IsDisplayed<PageA>());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"opened Velmora.Tests.PageA"}));
}

TEST_F(UiControllerWorld, HidePageRunsItsCallbackOnceThePageHasClosed) {
    PageA& a = AddPage<PageA>("A");
    controller->Init();
    controller->InitPages();
    PageEventLog events;
    int callbacks = 0;

    UIController::HidePage<PageA>([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1) << "a hidden page runs the callback at once";
    EXPECT_EQ(a.hides, 0);

    UIController::ShowPage<PageA>();
    a.closesAtOnce = false;
    UIController::HidePage<PageA>([&] { ++callbacks; });
    EXPECT_TRUE(a.IsPageDisplayed()) << "a page counts as displayed while it animates out";
    EXPECT_FALSE(a.GraphicRaycaster()->Enabled());
    EXPECT_EQ(callbacks, 1);

    UIController::OnPageClosed(a);
    EXPECT_FALSE(a.IsPageDisplayed());
    EXPECT_FALSE(a.Canvas()->Enabled());
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"opened Velmora.Tests.PageA", "closed Velmora.Tests.PageA"}));
}

TEST_F(UiControllerWorld, OverlappingHidesKeepOnlyTheNewestCallback) {
    PageA& a = AddPage<PageA>("A");
    PageB& b = AddPage<PageB>("B");
    controller->Init();
    controller->InitPages();
    UIController::ShowPage<PageA>();
    UIController::ShowPage<PageB>();
    a.closesAtOnce = false;
    b.closesAtOnce = false;
    std::vector<std::string> ran;

    UIController::HidePage<PageA>([&] { ran.push_back("first"); });
    UIController::HidePage<PageB>([&] { ran.push_back("second"); });
    UIController::OnPageClosed(b);
    UIController::OnPageClosed(a);

    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

TEST_F(UiControllerWorld, AClosedCallbackMayHideTheNextPageWithACallbackOfItsOwn) {
    PageA& a = AddPage<PageA>("A");
    PageB& b = AddPage<PageB>("B");
    controller->Init();
    controller->InitPages();
    UIController::ShowPage<PageA>();
    UIController::ShowPage<PageB>();
    b.closesAtOnce = false;
    std::vector<std::string> ran;

    UIController::HidePage<PageA>([&] {
        ran.push_back("A closed");
        UIController::HidePage<PageB>([&] { ran.push_back("B closed"); });
    });
    UIController::OnPageClosed(b);

    EXPECT_FALSE(a.IsPageDisplayed());
    EXPECT_EQ(ran, (std::vector<std::string>{"A closed", "B closed"}));
}

TEST_F(UiControllerWorld, DisablePageClosesAtOnceWithoutItsAnimation) {
    PageA& a = AddPage<PageA>("A");
    controller->Init();
    controller->InitPages();
    UIController::ShowPage<PageA>();
    a.closesAtOnce = false;
    int callbacks = 0;
    UIController::HidePage<PageA>([&] { ++callbacks; });
    PageEventLog events;

    UIController::DisablePage<PageA>();
    UIController::DisablePage<PageA>();

    EXPECT_FALSE(a.IsPageDisplayed());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"closed Velmora.Tests.PageA"}));
}

TEST_F(UiControllerWorld, ResetPagesUnloadsOnlyDisplayedPages) {
    PageA& a = AddPage<PageA>("A");
    PageB& b = AddPage<PageB>("B");
    controller->Init();
    controller->InitPages();
    UIController::ShowPage<PageB>();

    UIController::ResetPages();

    EXPECT_EQ(a.unloads, 0);
    EXPECT_EQ(b.unloads, 1);
    EXPECT_FALSE(b.IsPageDisplayed());
}

TEST_F(UiControllerWorld, PopupsAreListedOnceAndOnlyListedOnesReportClosing) {
    controller->Init();
    Popup& first = Engine::Object::Create("First").AddComponent<Popup>();
    Popup& second = Engine::Object::Create("Second").AddComponent<Popup>();
    PageEventLog events;

    UIController::OnPopupWindowClosed(first);
    EXPECT_FALSE(UIController::IsPopupOpened());
    UIController::OnPopupWindowOpened(first);
    UIController::OnPopupWindowOpened(first);
    UIController::OnPopupWindowOpened(second);
    UIController::OnPopupWindowClosed(first);
    EXPECT_TRUE(UIController::IsPopupOpened());
    UIController::OnPopupWindowClosed(second);
    EXPECT_FALSE(UIController::IsPopupOpened());

    EXPECT_EQ(events.lines, (std::vector<std::string>{"popup opened", "popup opened", "popup closed", "popup closed"}));
}

TEST_F(UiControllerWorld, APopupDestroyedWhileOpenNoLongerBlocksTheBoard) {
    controller->Init();
    Popup& popup = Engine::Object::Create("Popup").AddComponent<Popup>();
    UIController::OnPopupWindowOpened(popup);

    Engine::Object::Destroy(&popup.GetObject());
    player.StepFrames(1);

    EXPECT_FALSE(UIController::IsPopupOpened());
}

TEST_F(UiControllerWorld, OnlyScreensWiderThanNineBySixteenAreTablets) {
    struct Case {
        int width;
        int height;
        bool tablet;
    };
    for (const Case c : {Case{540, 960, false}, Case{541, 960, true}, Case{768, 1024, true}, Case{480, 960, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Engine::Screen::SetSize(c.width, c.height);
        controller->Init();
        EXPECT_EQ(UIController::IsTablet(), c.tablet);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.tablet ? 1.0f : 0.0f);
    }
}

TEST_F(UiControllerWorld, InitWithoutAMainCameraRegistersNoPage) {
    AddPage<PageA>("A");
    Engine::Object::Destroy(&Engine::Camera::Main()->GetObject());
    player.StepFrames(1);
    SaveTest::LogLines log;

    controller->Init();

    EXPECT_EQ(UIController::GetPage<PageA>(), nullptr);
    EXPECT_TRUE(UIController::Pages().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[UI Controller] Init needs a main camera"), 1);
}

TEST(UiCanvasBuilder, BuildsACanvasWhosePagesTheControllerFinds) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object::Create("Main Camera").AddComponent<Engine::Camera>();
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);

    UIController& controller = Velmora::BlockGame::UICanvasBuilder::Build(loader);
    PageA& page = Velmora::BlockGame::UICanvasBuilder::CreatePageObject(controller, "A").AddComponent<PageA>();
    controller.Init();
    controller.InitPages();
    UIController::ShowPage<PageA>();

    EXPECT_EQ(UIController::GetPage<PageA>(), &page);
    EXPECT_EQ(UIController::MainCanvas(), controller.GetObject().GetComponent<Engine::Canvas>());
    EXPECT_EQ(UIController::CanvasScaler()->ScaleMode(), Engine::CanvasScaleMode::ScaleWithScreenSize);
    EXPECT_TRUE(page.IsPageDisplayed());
}

TEST_F(UiControllerWorld, ScreenMeasuresFollowTheScreen) {
    struct Case {
        int width;
        int height;
        float aspectRatio;
        float match;
    };
    const Engine::Camera& camera = *Engine::Camera::Main();
    for (const Case c : {Case{540, 960, 960.0f / 540.0f, 0.0f}, Case{1024, 768, 1024.0f / 768.0f, 1.0f}, Case{600, 600, 1.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Engine::Screen::SetSize(c.width, c.height);
        Velmora::BlockGame::UIUtils::MatchSize(*scaler);
        EXPECT_FLOAT_EQ(Velmora::BlockGame::UIUtils::GetAspectRatio(camera), c.aspectRatio);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match);
        EXPECT_NEAR(Velmora::BlockGame::UIUtils::GetDeviceDiagonalSizeInInches(),
                    std::hypot(c.width / Engine::Screen::Dpi(), c.height / Engine::Screen::Dpi()), 1e-4f);
    }
}

TEST_F(UiControllerWorld, AddEventWiresEachKindOfPointerEventToItsAction) {
    Engine::Object& background = Engine::Object::Create("Background");
    std::vector<std::string> ran;
    Velmora::BlockGame::UIExtensions::AddEvent(background, Engine::PointerTriggerType::PointerDown, [&](Engine::PointerEventData&) {
        ran.push_back("down");
    });
    Velmora::BlockGame::UIExtensions::AddEvent(*controller, Engine::PointerTriggerType::PointerClick, [&](Engine::PointerEventData&) {
        ran.push_back("click");
    });
    Velmora::BlockGame::UIExtensions::AddEvent(background, Engine::PointerTriggerType::PointerClick, [&](Engine::PointerEventData&) {
        ran.push_back("background click");
    });
    Engine::PointerTrigger* trigger = background.GetComponent<Engine::PointerTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(background.GetComponents<Engine::PointerTrigger>().size(), 1u);

    Engine::PointerEventData data;
    trigger->OnPointerDown(data);
    trigger->OnPointerClick(data);

    EXPECT_EQ(ran, (std::vector<std::string>{"down", "background click"}));
}

}  // namespace
