/*
 * Runs the adventure page from the saved progress. MaxLevelReached feeds the play button's label,
 * the level that button starts and the position of the map, so the three agree. Showing and hiding
 * the page also tells MenuController, which opens and closes the map with it. Leaving for a level
 * or for the skill tree hides this page first.
 */
#include "puzzle/menu/UIAdventure.h"

#include "battle/skilltree/ui/UISkillTree.h"
#include "foundation/logging/Debug.h"
#include "puzzle/board/LevelSave.h"
#include "puzzle/menu/MenuController.h"
#include "shell/audio/AudioController.h"
#include "shell/overlay/NotchSaveArea.h"
#include "shell/save/SaveController.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {
constexpr float ShowScale = 1.1f;
constexpr float ShowDuration = 0.5f;
}  // namespace

int UIAdventure::MaxLevelReached() {
    if (!SaveController::IsSaveLoaded()) return 0;
    const LevelSave* save = SaveController::GetSaveObject<LevelSave>(LevelSave::Key);
    // A missing save object or a negative index counts as level 0, so callers get an index of 0 or
    // more.
    return save != nullptr && save->MaxReachedLevelIndex > 0 ? save->MaxReachedLevelIndex : 0;
}

void UIAdventure::Init() {
    // Each animation exists only when its control is linked; an unlinked one stays empty and
    // PlayShowAnimation skips it.
    if (settingsButton) settingsButtonScaleAnimation.emplace(*settingsButton);
    if (playButton) playButtonScaleAnimation.emplace(*playButton);
    if (currencyParent) currencyScaleAnimation.emplace(*currencyParent);
    if (skillTreeButton) skillTreeScaleAnimation.emplace(*skillTreeButton);
    if (Engine::Button* button = playButton.Get()) button->OnClick.Subscribe(this, &UIAdventure::OnPlayButtonClicked);
    if (Engine::Button* button = skillTreeButton.Get()) button->OnClick.Subscribe(this, &UIAdventure::OnSkillTreeButtonClicked);
    if (Engine::RectTransform* safeArea = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safeArea);
}

void UIAdventure::PlayShowAnimation() {
    for (auto* animation : {&settingsButtonScaleAnimation, &playButtonScaleAnimation, &currencyScaleAnimation, &skillTreeScaleAnimation}) {
        if (*animation) (*animation)->Show(ShowScale, ShowDuration);
    }
    if (Engine::Text* label = playButtonText.Get()) {
        std::string text = playButtonFormat;
        // The saved index is zero-based: with 4 reached, "LEVEL {0}" becomes "LEVEL 5". A format
        // without the placeholder is shown as it stands.
        if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(MaxLevelReached() + 1));
        label->SetText(text);
    }
    MenuController::OnAdventurePageOpened();
    UIController::OnPageOpened(*this);
}

void UIAdventure::PlayHideAnimation() {
    MenuController::OnAdventurePageClosed();
    UIController::OnPageClosed(*this);
}

void UIAdventure::OnPlayButtonClicked() {
    // LoadGame would ignore a second press anyway, but checking here also keeps the sound and the
    // hiding of the page from running again.
    if (MenuController::IsLoadingGame()) return;
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->buttonSound);
    UIController::HidePage<UIAdventure>();
    MenuController::OnAdventureLevelClicked(MaxLevelReached());
}

void UIAdventure::OnSkillTreeButtonClicked() {
    using SkillTreeSystem::UI::UISkillTree;
    // Looked up before anything is hidden, so a menu without this page leaves the player where
    // they were.
    UISkillTree* skillTree = UIController::GetPage<UISkillTree>();
    if (skillTree == nullptr) {
        // Hiding this page would leave the player on an empty screen.
        Debug::LogWarning("[UIAdventure] The menu has no skill-tree page.");
        return;
    }
    UIController::HidePage<UIAdventure>();
    UIController::ShowPage(*skillTree);
}

}  // namespace Velmora::BlockGame
