#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/graphics/RawImage.h"
#include "shell/overlay/DummyOverlayPanel.h"
#include "shell/overlay/FadeOverlayPanel.h"
#include "shell/overlay/Overlay.h"
#include "shell/overlay/SwapOverlayPanel.h"
#include "shell/ui/UICanvasBuilder.h"
#include "shell/ui/UIController.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Stonewake::Testing::HeadlessPlayer;
using Velmora::BlockGame::DummyOverlayPanel;
using Velmora::BlockGame::FadeOverlayPanel;
using Velmora::BlockGame::Overlay;
using Velmora::BlockGame::SwapOverlayPanel;
using Velmora::BlockGame::UIController;

struct OverlayWorld : ::testing::Test {
    OverlayWorld() {
        player.Boot();
        Engine::Object::Create("Main Camera").AddComponent<Engine::Camera>();
    }
    ~OverlayWorld() override { Engine::Time::SetTimeScale(1.0f); }

    // A bare scene canvas with the page controller and nothing else.
    UIController& PlainCanvas() {
        Engine::Object& root = Engine::Object::Create("Canvas");
        root.AddComponent<Engine::Canvas>();
        Engine::CanvasScaler& scaler = root.AddComponent<Engine::CanvasScaler>();
        scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080.0f, 1920.0f});
        return root.AddComponent<UIController>();
    }

    HeadlessPlayer player;
};

TEST_F(OverlayWorld, ACanvasWithoutAPanelGetsABlackCoverThatFadesInUnscaledTime) {
    UIController& controller = PlainCanvas();
    controller.Init();
    auto* panel = dynamic_cast<DummyOverlayPanel*>(Overlay::Panel());
    ASSERT_NE(panel, nullptr);
    Engine::Canvas* canvas = panel->Canvas();
    EXPECT_EQ(canvas->GetObject().Name(), "[TEMP OVERLAY]");
    EXPECT_EQ(canvas->GetTransform().Parent(), &controller.GetTransform());
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 999);
    EXPECT_FALSE(canvas->Enabled()) << "a new scene starts with its cover off";

    Engine::Time::SetTimeScale(0.0f);
    int completions = 0;
    Overlay::Show(0.3f, [&] { ++completions; }, true);
    EXPECT_TRUE(canvas->Enabled());
    player.StepSeconds(0.15);
    EXPECT_NEAR(panel->Image()->GetColor().a, 0.5f, 0.06f);
    EXPECT_EQ(completions, 0);
    player.StepSeconds(0.17);

    EXPECT_EQ(completions, 1);
    const Engine::Color cover = panel->Image()->GetColor();
    EXPECT_EQ(cover, (Engine::Color{0, 0, 0, 1}));
    const std::vector<Engine::RaycastResult> hits = Engine::UiSystem::Current().Raycast({270.0f, 480.0f});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().graphic.Get(), panel->Image()) << "the cover takes the touches";
}

TEST_F(OverlayWorld, AnAuthoredPanelIsUsedWithItsLoadingIndicator) {
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
    UIController& controller = Velmora::BlockGame::UICanvasBuilder::Build(loader);
    controller.Init();
    auto* panel = dynamic_cast<FadeOverlayPanel*>(Overlay::Panel());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->LoadingObject(), nullptr);
    EXPECT_FALSE(panel->LoadingObject()->ActiveSelf());
    EXPECT_EQ(panel->CanvasGroup()->Alpha(), 0.0f);

    int shown = 0;
    Overlay::Show(0.3f, [&] { ++shown; }, true);
    EXPECT_TRUE(panel->LoadingObject()->ActiveSelf());
    player.StepSeconds(0.32);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(panel->CanvasGroup()->Alpha(), 1.0f);

    int hidden = 0;
    Overlay::Hide(0.3f, [&] { ++hidden; });
    player.StepSeconds(0.32);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(panel->CanvasGroup()->Alpha(), 0.0f);
    EXPECT_FALSE(panel->LoadingObject()->ActiveSelf());
    EXPECT_FALSE(panel->GetObject().GetComponent<Engine::Canvas>()->Enabled());
}

TEST_F(OverlayWorld, DestroyingThePageControllerLetsGoOfTheCover) {
    UIController& controller = PlainCanvas();
    controller.Init();
    ASSERT_NE(Overlay::Panel(), nullptr);

    Engine::Object::Destroy(&controller.GetObject());
    player.StepFrames(1);

    EXPECT_EQ(Overlay::Panel(), nullptr);
    int completions = 0;
    Overlay::Show(0.3f, [&] { ++completions; });
    EXPECT_EQ(completions, 1) << "a scene change still goes ahead without a cover";
}

struct SwapCase {
    const char* name;
    std::vector<Engine::GradientAlphaKey> alphas;
    // The fully opaque band of the gradient, and the strip that makes it one screen tall.
    float bandStart;
    float bandEnd;
    float stripHeight;
};

class SwapOverlay : public OverlayWorld, public ::testing::WithParamInterface<SwapCase> {};

// The reference canvas is 1080 wide; the 540 x 960 screen makes it 1920 high.
TEST_P(SwapOverlay, TheOpaqueBandCoversTheScreenWhenShown) {
    const SwapCase& c = GetParam();
    UIController& controller = PlainCanvas();
    Engine::Object& panelObject = Engine::Object::Create("Swap", &controller.GetTransform());
    Engine::RectTransform::Of(panelObject).StretchToParent();
    panelObject.AddComponent<Engine::Canvas>();
    Engine::RawImage& strip = Engine::Object::Create("Strip", &panelObject.GetTransform()).AddComponent<Engine::RawImage>();
    SwapOverlayPanel& panel = panelObject.AddComponent<SwapOverlayPanel>();
    panel.SetImage(&strip);
    panel.SetGradient(Engine::Gradient({{Engine::Color::Black(), 0.0f}}, c.alphas));
    controller.Init();
    ASSERT_EQ(Overlay::Panel(), &panel);

    EXPECT_FLOAT_EQ(panel.Size().x, 1090.0f);
    EXPECT_FLOAT_EQ(panel.Size().y, c.stripHeight);
    Engine::RectTransform& rect = Engine::RectTransform::Of(strip.GetObject());
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, c.stripHeight) << "the strip waits above the screen";

    Overlay::Show(0.3f, {});
    player.StepSeconds(0.32);

    const float bandMiddle = rect.AnchoredPosition().y + ((c.bandStart + c.bandEnd) * 0.5f - 0.5f) * c.stripHeight;
    EXPECT_NEAR(bandMiddle, 0.0f, 1e-3f) << "the band's middle sits on the screen's middle";
    const auto& texture = strip.GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Height(), SwapOverlayPanel::TextureHeight);
}

INSTANTIATE_TEST_SUITE_P(Gradients, SwapOverlay,
                         ::testing::Values(SwapCase{"NoOpaqueKey", {{0.5f, 0.0f}, {0.5f, 1.0f}}, 0.0f, 1.0f, 1920.0f},
                                           SwapCase{"SymmetricBand", {{0.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f}, {0.0f, 1.0f}}, 0.25f, 0.75f, 3840.0f},
                                           SwapCase{"UpperBand", {{0.0f, 0.0f}, {1.0f, 0.5f}, {1.0f, 1.0f}}, 0.5f, 1.0f, 3840.0f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
