/*
 * Links a start page to the adventure page, the skill tree and classic mode. Its background
 * appears at full alpha at once when the page is shown and fades out when it is hidden. Both paths
 * stop the running fade first, since they change the same alpha. Init and OnDestroy mirror each
 * other, so the button subscriptions end with the page.
 */
#include "puzzle/menu/UIMainMenu.h"

#include "battle/skilltree/ui/UISkillTree.h"
#include "engine/tween/Tween.h"
#include "puzzle/menu/MenuController.h"
#include "puzzle/menu/UIAdventure.h"
#include "shell/audio/AudioController.h"
#include "shell/overlay/NotchSaveArea.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {

void PlayButtonSound() {
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->buttonSound);
}

}  // namespace

void UIMainMenu::Init() {
    if (Engine::Button* button = adventureButton.Get()) button->OnClick.Subscribe(this, &UIMainMenu::OnAdventureButtonClicked);
    if (Engine::Button* button = skillTreeButton.Get()) button->OnClick.Subscribe(this, &UIMainMenu::OnSkillTreeButtonClicked);
    if (Engine::RectTransform* safeArea = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safeArea);
}

void UIMainMenu::OnDestroy() {
    if (Engine::Button* button = adventureButton.Get()) button->OnClick.Unsubscribe(this, &UIMainMenu::OnAdventureButtonClicked);
    if (Engine::Button* button = skillTreeButton.Get()) button->OnClick.Unsubscribe(this, &UIMainMenu::OnSkillTreeButtonClicked);
}

void UIMainMenu::SetBackgroundAlpha(float alpha) {
    if (Engine::Image* image = backgroundImage.Get()) {
        // The current colour is read back first so that only the alpha changes and the image keeps
        // its tint.
        Engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void UIMainMenu::PlayShowAnimation() {
    // A fade left over from a recent hide would otherwise go on lowering the alpha of the page
    // just shown.
    backgroundFade.Kill();
    SetBackgroundAlpha(1.0f);
    UIController::OnPageOpened(*this);
}

void UIMainMenu::PlayHideAnimation() {
    backgroundFade.Kill();
    if (Engine::Image* image = backgroundImage.Get()) {
        // The callback goes through a reference it checks at each step, so a fade that outlives
        // the page does nothing.
        Engine::Ref<UIMainMenu> self(this);
        // Starts from the present alpha, not from 1, so a fade restarted halfway at 0.5 continues
        // from there without a jump.
        backgroundFade = Engine::Tween::FromTo(*this, image->GetColor().a, 0.0f, HideFadeDuration, [self](float alpha) {
            if (self) self->SetBackgroundAlpha(alpha);
        });
    }
    // Reported as soon as the fade has begun, so whatever waits for the page to close does not
    // wait out the 0.3 s.
    UIController::OnPageClosed(*this);
}

void UIMainMenu::OnAdventureButtonClicked() {
    UIController::HidePage<UIMainMenu>();
    UIController::ShowPage<UIAdventure>();
    PlayButtonSound();
}

void UIMainMenu::OnSkillTreeButtonClicked() { UIController::ShowPage<SkillTreeSystem::UI::UISkillTree>(); }

void UIMainMenu::OnClassicButtonClicked() {
    PlayButtonSound();
    MenuController::OnClassicModeSelected();
}

}  // namespace Velmora::BlockGame
