/*
 * Binds perks to cards by index and relays a card's click to the callback given to ShowPerks.
 * ShowPerks and HidePanel belong together: the first subscribes the cards in use and enables the
 * canvas, the second unsubscribes them and disables it.
 */
#include "battle/perks/UIPerksPanel.h"

#include "engine/core/Object.h"

namespace Velmora::PerksSystem {

void UIPerksPanel::Awake() { canvas = GetObject().GetComponent<Engine::Canvas>(); }

void UIPerksPanel::ShowPerks(const std::vector<SkillSystem::ISkillData*>& perks, PerkSelectedCallback onPerkSelected) {
    onPerkSelectedCallback = std::move(onPerkSelected);
    for (std::size_t i = 0; i < perksCards.size(); ++i) {
        UIPerkCard* card = perksCards[i].Get();
        if (card == nullptr) continue;
        // With three cards and two perks, cards 0 and 1 are filled and card 2 is switched off;
        // perks beyond the last card are not shown.
        if (i < perks.size()) {
            card->SetupCard(perks[i]);
            card->OnPerkSelected.Subscribe(this, &UIPerksPanel::OnCardSelected);
            card->GetObject().SetActive(true);
        } else {
            card->GetObject().SetActive(false);
        }
    }
    if (Engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
}

void UIPerksPanel::HidePanel() {
    for (const Engine::Ref<UIPerkCard>& card : perksCards) {
        if (UIPerkCard* c = card.Get()) c->OnPerkSelected.Unsubscribe(this, &UIPerksPanel::OnCardSelected);
    }
    // Only the canvas is switched off; the cards keep their active state until the next ShowPerks.
    if (Engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
}

bool UIPerksPanel::IsShown() const {
    const Engine::Canvas* c = canvas.Get();
    return c != nullptr && c->Enabled();
}

void UIPerksPanel::OnCardSelected(SkillSystem::ISkillData* perk) {
    // The callback hides the panel, which unsubscribes the cards; keep it alive for the call.
    PerkSelectedCallback callback = onPerkSelectedCallback;
    if (callback) callback(perk);
}

}  // namespace Velmora::PerksSystem
