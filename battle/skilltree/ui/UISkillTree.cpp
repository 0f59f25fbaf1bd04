/*
 * Builds the skill-tree page from the service's collection and keeps its slots in step with the
 * recorded index. Init clones a slot per entry, and RefreshTree derives each look from the last
 * bought index. A slot's click callback moves that index through the service and refreshes the
 * page again.
 */
#include "battle/skilltree/ui/UISkillTree.h"

#include "battle/skilltree/SkillTreeService.h"
#include "shell/audio/AudioClips.h"
#include "shell/audio/AudioController.h"
#include "shell/ui/UIController.h"

namespace Velmora::SkillTreeSystem::UI {

void UISkillTree::Init() {
    InitTree();
    if (Engine::Button* button = backButton.Get()) button->OnClick.Subscribe(this, &UISkillTree::OnBackButtonClicked);
    RefreshTree();
}

void UISkillTree::OnDestroy() {
    if (Engine::Button* button = backButton.Get()) button->OnClick.Unsubscribe(this, &UISkillTree::OnBackButtonClicked);
}

// Without a collection or a template no slots are made. Slots are appended, so a second call would
// add a second set.
void UISkillTree::InitTree() {
    const SkillSystem::SkillDataCollection* tree = SkillTreeService::Collection();
    const SkillTreeSlot* original = slotTemplate.Get();
    if (tree == nullptr || original == nullptr) return;
    Engine::Object* under = parent.Get();
    for (std::size_t i = 0; i < tree->SkillEntryDataCollection.size(); ++i) {
        Engine::Object& copy = Engine::Object::Instantiate(original->GetObject(), under != nullptr ? &under->GetTransform() : nullptr);
        copy.SetActive(true);
        SkillTreeSlot* slot = copy.GetComponent<SkillTreeSlot>();
        if (slot == nullptr) continue;
        skillTreeSlots.emplace_back(slot);
        auto* upgrade = dynamic_cast<SkillSystem::ISkillUpgradeData*>(tree->SkillEntryDataCollection[i].get());
        // The callback captures the page as a bare pointer, so the page has to be alive whenever a
        // slot reports a click.
        slot->Init(static_cast<int>(i), upgrade, [this](int index) { OnSkillActivated(index); });
    }
}

void UISkillTree::RefreshTree() {
    if (Engine::Object* icon = UpgradeHighLightIcon.Get()) icon->SetActive(false);
    const int last = SkillTreeService::LastActivatedSkillIndex();
    for (std::size_t i = 0; i < skillTreeSlots.size(); ++i) {
        const int index = static_cast<int>(i);
        // With last = 1, slots 0 and 1 are activated, slot 2 is unlocked and the rest are locked;
        // with last = -1, slot 0 is unlocked.
        if (SkillTreeSlot* slot = skillTreeSlots[i].Get()) slot->RefreshState(last >= index, index == last + 1);
    }
    if (Engine::Object* icon = UpgradeHighLightIcon.Get()) icon->SetActive(SkillTreeService::CheckForAvailableUpgrades());
}

void UISkillTree::PlayShowAnimation() {
    BlockGame::UIController::OnPageOpened(*this);
    // Refreshes on every opening, since the coins behind the highlight icon may have changed while
    // the page was closed.
    RefreshTree();
}

void UISkillTree::PlayHideAnimation() { BlockGame::UIController::OnPageClosed(*this); }

void UISkillTree::OnSkillActivated(int slotIndex) {
    // Recorded before the refresh, because RefreshTree reads the index back from the service.
    SkillTreeService::SetLastActivatedSkillIndex(slotIndex);
    RefreshTree();
}

void UISkillTree::OnBackButtonClicked() {
    if (const BlockGame::AudioClips* clips = BlockGame::AudioController::AudioClips()) BlockGame::AudioController::PlaySound(clips->buttonSound);
    BlockGame::UIController::HidePage<UISkillTree>();
    if (showAdventurePage) showAdventurePage();
}

}  // namespace Velmora::SkillTreeSystem::UI
