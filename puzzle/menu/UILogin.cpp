/*
 * Greets a new player and passes them on to the adventure page. Init builds the scale animations
 * and wires the three buttons, and PlayShowAnimation plays whichever animations exist. Pressing
 * play records the visit in the preferences, which IsFirstTimeUser reads when the menu next
 * chooses its first page.
 */
#include "puzzle/menu/UILogin.h"

#include "appflow/services/company/CompanyInfoManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "puzzle/menu/UIAdventure.h"
#include "shell/audio/AudioController.h"
#include "shell/ui/UIController.h"

namespace Velmora::Login {

using BlockGame::UIController;

namespace {
constexpr float ShowScale = 1.1f;
constexpr float ShowDuration = 0.5f;
}  // namespace

// A key that was never written reads as 0, so a fresh install counts as a first visit.
bool UILogin::IsFirstTimeUser() { return Engine::PlayerPrefs::GetInt(FIRST_TIME_USER_KEY, 0) == 0; }

void UILogin::Init() {
    if (playButton) playButtonScaleAnimation.emplace(*playButton);
    if (linksContainer) linksContainerScaleAnimation.emplace(*linksContainer);
    if (logoImage) logoImageScaleAnimation.emplace(*logoImage);
    if (Engine::Button* button = playButton.Get()) button->OnClick.Subscribe(this, &UILogin::OnPlayButtonClicked);
    if (Engine::Button* button = privacyButton.Get()) {
        // A lambda has no method to identify it, so the subscription is keyed by this page and a
        // number. The two links use 1 and 2 to stay distinct.
        button->OnClick.Subscribe(Engine::SubscriberKey::Of(*this, 1), [] {
            if (Services::CompanyInfoManager* company = Services::CompanyInfoManager::Instance()) company->DisplayTessalyPrivacyPolicy();
        });
    }
    if (Engine::Button* button = TermsAndConditionsButton.Get()) {
        button->OnClick.Subscribe(Engine::SubscriberKey::Of(*this, 2), [] {
            if (Services::CompanyInfoManager* company = Services::CompanyInfoManager::Instance()) company->DisplayTessalyTermsAndConditions();
        });
    }
}

void UILogin::PlayShowAnimation() {
    for (auto* animation : {&playButtonScaleAnimation, &linksContainerScaleAnimation, &logoImageScaleAnimation}) {
        if (*animation) (*animation)->Show(ShowScale, ShowDuration);
    }
    UIController::OnPageOpened(*this);
}

// There is no closing animation, so the page reports itself closed straight away.
void UILogin::PlayHideAnimation() { UIController::OnPageClosed(*this); }

void UILogin::OnPlayButtonClicked() {
    if (const BlockGame::AudioClips* clips = BlockGame::AudioController::AudioClips()) BlockGame::AudioController::PlaySound(clips->buttonSound);
    // Stored and saved before the pages change, so the screen counts as passed even if the game
    // ends right after.
    Engine::PlayerPrefs::SetInt(FIRST_TIME_USER_KEY, 1);
    Engine::PlayerPrefs::Save();
    UIController::HidePage<UILogin>();
    UIController::ShowPage<BlockGame::UIAdventure>();
}

}  // namespace Velmora::Login
