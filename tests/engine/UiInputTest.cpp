#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/events/PointerTrigger.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/engine/UiTestScene.h"

namespace {

using Engine::Object;
using Engine::Vector2;
using Stonewake::Testing::UiTestScene;

constexpr Vector2 Centre{270, 480};

std::vector<std::string> HitNames(Vector2 at) {
    std::vector<std::string> names;
    for (const auto& hit : Engine::UiSystem::Current().Raycast(at)) names.push_back(hit.gameObject->Name());
    return names;
}

TEST(UiHitTest, TopmostGraphicComesFirstAcrossCanvasesSortingAndNesting) {
    UiTestScene scene;
    // Created first, but sorts above the default canvas.
    Object& popup = scene.MakeCanvas("Popup", 5).GetObject();
    UiTestScene::MakeImage("popup panel", popup, {0, 0}, {100, 100});
    Object& hud = scene.MakeCanvas("Hud", 0).GetObject();
    UiTestScene::MakeImage("background", hud, {0, 0}, {540, 960});
    Engine::Image& front = UiTestScene::MakeImage("front", hud, {0, 0}, {300, 300});
    UiTestScene::MakeImage("label", front.GetObject(), {0, 0}, {50, 50}).SetRaycastTarget(false);

    EXPECT_EQ(HitNames(Centre), (std::vector<std::string>{"popup panel", "front", "background"}));
    EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"background"}));

    // A nested canvas that overrides sorting draws, and is hit, above both.
    Object& cover = UiTestScene::MakeRect("cover", hud, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).GetObject();
    auto& coverCanvas = cover.AddComponent<Engine::Canvas>();
    coverCanvas.SetOverrideSorting(true);
    coverCanvas.SetSortingOrder(999);
    cover.AddComponent<Engine::GraphicRaycaster>();
    UiTestScene::MakeImage("cover image", cover, {0, 0}, {540, 960}).SetColor(Engine::Color::Clear());
    EXPECT_EQ(HitNames(Centre).front(), "cover image");

    // Off canvas, off hit tester, inactive object: each takes the cover out of hit testing.
    coverCanvas.SetEnabled(false);
    EXPECT_EQ(HitNames(Centre).front(), "popup panel");
    coverCanvas.SetEnabled(true);
    cover.GetComponent<Engine::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(HitNames(Centre).front(), "popup panel");
    cover.GetComponent<Engine::GraphicRaycaster>()->SetEnabled(true);
    cover.SetActive(false);
    EXPECT_EQ(HitNames(Centre).front(), "popup panel");

    // Disabling the Hud canvas hides its subtree, nested canvases included.
    cover.SetActive(true);
    hud.GetComponent<Engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitNames(Centre), (std::vector<std::string>{"popup panel"}));
}

TEST(UiHitTest, CanvasGroupsAndMasksDecideWhatTheyLetThrough) {
    UiTestScene scene;
    Object& canvas = scene.MakeCanvas("Canvas").GetObject();
    UiTestScene::MakeImage("under", canvas, {0, 0}, {540, 960});
    Object& panel = UiTestScene::MakeRect("panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).GetObject();
    Object& inner = UiTestScene::MakeRect("inner", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).GetObject();
    UiTestScene::MakeImage("over", inner, {0, 0}, {200, 200});

    auto& outerGroup = panel.AddComponent<Engine::CanvasGroup>();
    auto& innerGroup = inner.AddComponent<Engine::CanvasGroup>();
    EXPECT_EQ(HitNames(Centre).front(), "over");
    outerGroup.SetBlocksRaycasts(false);
    EXPECT_EQ(HitNames(Centre), (std::vector<std::string>{"under"})) << "a parent group that lets hits through covers its children";
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_EQ(HitNames(Centre).front(), "over");
    innerGroup.SetIgnoreParentGroups(false);
    outerGroup.SetEnabled(false);
    EXPECT_EQ(HitNames(Centre).front(), "over") << "a disabled group has no effect";

    // A mask clips hits to its box.
    Object& viewport = UiTestScene::MakeRect("viewport", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}).GetObject();
    viewport.AddComponent<Engine::RectMask2D>();
    UiTestScene::MakeImage("masked", viewport, {0, 0}, {400, 400});
    EXPECT_EQ(HitNames(Centre).front(), "masked");
    EXPECT_EQ(HitNames({Centre.x + 80, Centre.y}).front(), "over");
}

struct ButtonScene {
    UiTestScene scene;
    Object* canvas = nullptr;
    Engine::Button* button = nullptr;
    int clicks = 0;

    ButtonScene() {
        UiTestScene::MakeEventSystem();
        canvas = &scene.MakeCanvas("Canvas").GetObject();
        Engine::Image& image = UiTestScene::MakeImage("button", *canvas, {0, 0}, {200, 80});
        UiTestScene::MakeImage("icon", image.GetObject(), {0, 0}, {40, 40});
        button = &image.GetObject().AddComponent<Engine::Button>();
        button->OnClick.Subscribe(Engine::SubscriberKey::Of(this), [this] { ++clicks; });
        scene.player.StepFrames(1);
    }
};

TEST(UiButton, ClickRaisesOnClickOnlyWhenPressAndReleaseMeetTheButton) {
    ButtonScene s;
    s.scene.Click(Centre);
    EXPECT_EQ(s.clicks, 1) << "a press on the child icon reaches the button above it";
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), &s.button->GetObject());

    s.scene.Click(Centre, {10, 10});
    s.scene.Click({10, 10}, Centre);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), nullptr) << "pressing elsewhere clears the selection";

    // Press and release inside one frame is a tap too.
    s.scene.player.PointerDown(Centre);
    s.scene.player.PointerUp(Centre);
    s.scene.player.StepFrames(1);
    EXPECT_EQ(s.clicks, 2);
}

TEST(UiButton, NonInteractableOrCoveredButtonsDoNotClick) {
    ButtonScene s;
    s.button->SetInteractable(false);
    s.scene.Click(Centre);
    EXPECT_EQ(s.clicks, 0);
    s.button->SetInteractable(true);

    auto& group = s.canvas->AddComponent<Engine::CanvasGroup>();
    group.SetInteractable(false);
    s.scene.Click(Centre);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(s.button->CurrentState(), Engine::SelectionState::Disabled);
    group.SetInteractable(true);

    // A clear full-screen image above takes the press; letting hits through restores the button.
    Object& overlay = s.scene.MakeCanvas("Overlay", 10).GetObject();
    UiTestScene::MakeImage("cover", overlay, {0, 0}, {540, 960}).SetColor(Engine::Color::Clear());
    s.scene.Click(Centre);
    EXPECT_EQ(s.clicks, 0);
    overlay.AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    s.scene.Click(Centre);
    EXPECT_EQ(s.clicks, 1);
}

TEST(UiButton, ColourTintFollowsHoverAndPress) {
    ButtonScene s;
    Engine::ColorBlock colors;
    colors.fadeDuration = 0.0f;
    colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.pressedColor = {0.25f, 0.25f, 0.25f, 1};
    s.button->SetColors(colors);
    Engine::Graphic* graphic = s.button->TargetGraphic();
    ASSERT_NE(graphic, nullptr);

    s.scene.player.PointerMove(Centre);
    s.scene.player.StepFrames(1);
    EXPECT_EQ(graphic->Tint().r, 0.5f);
    s.scene.player.PointerDown(Centre);
    s.scene.player.StepFrames(1);
    EXPECT_EQ(graphic->Tint().r, 0.25f);
    s.scene.player.PointerUp({10, 10});
    s.scene.player.StepFrames(1);
    EXPECT_EQ(s.button->CurrentState(), Engine::SelectionState::Selected);
}

TEST(UiToggle, ClickFlipsAndShowsTheCheckMark) {
    UiTestScene scene;
    UiTestScene::MakeEventSystem();
    Object& canvas = scene.MakeCanvas("Canvas").GetObject();
    Engine::Image& box = UiTestScene::MakeImage("toggle", canvas, {0, 0}, {80, 80});
    Engine::Image& check = UiTestScene::MakeImage("check", box.GetObject(), {0, 0}, {60, 60});
    auto& toggle = box.GetObject().AddComponent<Engine::Toggle>();
    toggle.SetCheckGraphic(&check);
    std::vector<bool> changes;
    toggle.OnValueChanged.Subscribe(Engine::SubscriberKey::Of(&changes), [&](bool on) { changes.push_back(on); });
    scene.player.StepFrames(1);

    scene.Click(Centre);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    scene.Click(Centre);
    EXPECT_TRUE(check.Enabled());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(UiSlider, PressAndDragSetTheValueAtThePointer) {
    UiTestScene scene;
    UiTestScene::MakeEventSystem();
    Object& canvas = scene.MakeCanvas("Canvas").GetObject();
    // A 400 wide slider from x 70 to 470; the fill area is the slider itself.
    Engine::Image& track = UiTestScene::MakeImage("slider", canvas, {0, 0}, {400, 40});
    Engine::RectTransform& fill = UiTestScene::MakeRect("fill", track.GetObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill.GetObject().AddComponent<Engine::Image>();
    auto& slider = track.GetObject().AddComponent<Engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetMinValue(0);
    slider.SetMaxValue(200);
    std::vector<float> changes;
    slider.OnValueChanged.Subscribe(Engine::SubscriberKey::Of(&changes), [&](float v) { changes.push_back(v); });
    scene.player.StepFrames(1);

    scene.player.PointerDown({170, 480});
    scene.player.StepFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 50.0f);
    scene.player.PointerMove({372, 470});  // dragging slightly off the bar still follows x
    scene.player.StepFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 151.0f);
    EXPECT_NEAR(fill.ScreenRect().width, 302.0f, 1e-3f);
    scene.player.PointerUp({600, 470});
    scene.player.StepFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 151.0f) << "the release itself does not move it";
    scene.player.PointerDown({600, 480});  // beyond the end: clamped
    scene.player.StepFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 151.0f) << "a press outside the slider does nothing";

    slider.SetWholeNumbers(true);
    slider.SetValue(99.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 100.0f);
    slider.SetValue(900.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 200.0f);
    EXPECT_EQ(changes, (std::vector<float>{50, 151, 100, 200}));
}

TEST(UiPointerTrigger, ReportsPressDragAndClickWithPointerData) {
    UiTestScene scene;
    UiTestScene::MakeEventSystem();
    Object& canvas = scene.MakeCanvas("Canvas").GetObject();
    Engine::Image& pad = UiTestScene::MakeImage("pad", canvas, {0, 0}, {300, 300});
    auto& trigger = pad.GetObject().AddComponent<Engine::PointerTrigger>();
    std::vector<std::string> events;
    const auto owner = Engine::SubscriberKey::Of(&events);
    auto note = [&](const char* name) {
        return [&events, name](Engine::PointerEventData& data) {
            events.push_back(std::string(name) + " " + std::to_string(static_cast<int>(data.position.x)) + " d" +
                             std::to_string(static_cast<int>(data.delta.x)) + " p" + std::to_string(static_cast<int>(data.pressPosition.x)));
        };
    };
    for (auto [type, name] : {std::pair{Engine::PointerTriggerType::PointerDown, "down"}, std::pair{Engine::PointerTriggerType::PointerUp, "up"},
                              std::pair{Engine::PointerTriggerType::PointerClick, "click"}, std::pair{Engine::PointerTriggerType::BeginDrag, "begin"},
                              std::pair{Engine::PointerTriggerType::Drag, "drag"}, std::pair{Engine::PointerTriggerType::EndDrag, "end"}}) {
        trigger.Add(type, owner, note(name));
    }
    scene.player.StepFrames(1);

    scene.Click({270, 480});
    EXPECT_EQ(events, (std::vector<std::string>{"down 270 d0 p270", "up 270 d0 p270", "click 270 d0 p270"}));

    events.clear();
    scene.player.PointerDown({200, 480});
    scene.player.StepFrames(1);
    scene.player.PointerMove({205, 480});  // under the drag threshold
    scene.player.StepFrames(1);
    scene.player.PointerMove({230, 480});
    scene.player.StepFrames(1);
    scene.player.PointerUp({230, 480});
    scene.player.StepFrames(1);
    // The drag belongs to the pad itself, so its click still counts.
    EXPECT_EQ(events, (std::vector<std::string>{"down 200 d0 p200", "begin 230 d25 p200", "drag 230 d25 p200", "up 230 d0 p200",
                                                "click 230 d0 p200", "end 230 d0 p200"}));
}

TEST(UiScrollRect, DraggingMovesContentWithinTheViewAndCancelsTheClickUnderIt) {
    UiTestScene scene;
    UiTestScene::MakeEventSystem();
    Object& canvas = scene.MakeCanvas("Canvas").GetObject();
    // A 200 x 200 view at the screen's centre over a 200 x 600 column, top aligned.
    Engine::Image& view = UiTestScene::MakeImage("view", canvas, {0, 0}, {200, 200});
    view.GetObject().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& content = UiTestScene::MakeRect("content", view.GetObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
    Engine::Image& row = UiTestScene::MakeImage("row", content.GetObject(), {0, 200}, {200, 100});
    auto& button = row.GetObject().AddComponent<Engine::Button>();
    int clicks = 0;
    button.OnClick.Subscribe(Engine::SubscriberKey::Of(&clicks), [&] { ++clicks; });
    auto& scroll = view.GetObject().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(Engine::ScrollMovement::Clamped);
    scroll.SetInertia(false);
    scene.player.StepFrames(1);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-4f);

    scene.player.PointerDown(Centre);
    scene.player.StepFrames(1);
    for (float y : {500.0f, 540.0f, 580.0f}) {
        scene.player.PointerMove({Centre.x, y});
        scene.player.StepFrames(1);
    }
    scene.player.PointerUp({Centre.x, 580});
    scene.player.StepFrames(1);
    EXPECT_NEAR(content.AnchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.75f, 1e-4f);
    EXPECT_EQ(clicks, 0);

    // Dragging far past the end stops at the bottom of the column.
    scene.player.PointerDown(Centre);
    scene.player.StepFrames(1);
    scene.player.PointerMove({Centre.x, 1400});
    scene.player.StepFrames(1);
    scene.player.PointerUp({Centre.x, 1400});
    scene.player.StepFrames(1);
    EXPECT_NEAR(content.AnchoredPosition().y, 400.0f, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.0f, 1e-4f);

    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content.AnchoredPosition().y, 200.0f, 1e-3f);
}

}  // namespace
