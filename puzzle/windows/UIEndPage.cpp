#include "puzzle/windows/UIEndPage.h"

#include "appflow/bootstrap/SceneLoader.h"
#include "puzzle/scene/GameController.h"
#include "puzzle/windows/UIComplete.h"
#include "shell/overlay/NotchSaveArea.h"
#include "shell/overlay/Overlay.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

void UIEndPage::Init() {
    UIComplete::PrepareRoad();
    if (backgroundFadeObject) backgroundFade.emplace(*backgroundFadeObject);
    if (Engine::RectTransform* safeArea = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safeArea);
    subscribedButton = RoadButton();
    if (Engine::Button* button = subscribedButton.Get()) button->OnClick.Subscribe(this, &UIEndPage::OnRoadButtonClicked);
}

void UIEndPage::OnDestroy() {
    if (Engine::Button* button = subscribedButton.Get()) button->OnClick.Unsubscribe(this, &UIEndPage::OnRoadButtonClicked);
}

void UIEndPage::FadeIn() {
    if (backgroundFade) backgroundFade->Show(ShowFadeDuration);
}

void UIEndPage::PlayHideAnimation() {
    if (backgroundFade) backgroundFade->Hide(0.0f, 0.0f, true);
    UIController::OnPageClosed(*this);
}

void UIEndPage::OnRoadButtonClicked() {
    // The sound comes with the first press; later presses in this scene do nothing.
    if (!UIComplete::TryBeginRoad()) return;
    StartRoad();
}

void UIEndPage::ReplayBehindOverlay() {
    Overlay::Show(OverlayDuration, [] { GameController::Unload([] { Bootstrap::SceneLoader::LoadGame(); }); });
}

}  // namespace Velmora::BlockGame
