/*
 * Runs the tree slot of an entry that is open for buying. Init has to come first: it stores the
 * slot and the skill's cost data, which Activate and the button handler read later, and a null
 * cost means a free entry. Activate shows the price and whether the wallet covers it. A press runs
 * the upgrade and watches the wallet's purchase event to learn whether it was paid for.
 */
#include "battle/skilltree/ui/UnlockedState.h"

#include "battle/hud/BattleNumberText.h"
#include "battle/skills/ISkillUpgradeData.h"
#include "battle/skilltree/ui/SkillTreeSlot.h"
#include "battle/skilltree/ui/SlotVisuals.h"
#include "battle/wallet/PurchaseEvents.h"
#include "battle/wallet/WalletService.h"

namespace Velmora::SkillTreeSystem::UI {

void UnlockedState::Init(SkillTreeSlot& slot_) {
    slot = slot_;
    ShowIcon(Icon.Get(), slot_.SkillData());
    // The cast gives null for a skill that carries no cost data.
    skillCostData = dynamic_cast<const SkillSystem::ISkillCostData*>(slot_.SkillData());
    if (Engine::Image* cost = CostIcon.Get()) cost->GetObject().SetActive(false);
    if (Engine::Button* button = ActivateButton.Get()) button->OnClick.Subscribe(this, &UnlockedState::OnActivateButtonPressed);
}

void UnlockedState::OnDestroy() {
    if (Engine::Button* button = ActivateButton.Get()) button->OnClick.Unsubscribe(this, &UnlockedState::OnActivateButtonPressed);
}

void UnlockedState::Activate() {
    SetShown(UnlockedVisual, true);
    SkillTreeSlot* s = slot.Get();
    if (s != nullptr) s->SetActivateButtonInteractable(skillCostData == nullptr || skillCostData->CanAfford());
    if (skillCostData == nullptr) return;
    LocalWallet::WalletService* wallet = LocalWallet::WalletService::Instance();
    // Without a wallet the balance counts as 0, so a cost above 0 gets no highlight.
    const float coins = wallet != nullptr ? static_cast<float>(wallet->Coins()) : 0.0f;
    SetShown(HighlightVisual, skillCostData->CostValue() <= coins);
    if (Engine::Image* cost = CostIcon.Get()) {
        cost->GetObject().SetActive(true);
        ShowSprite(cost, skillCostData->CostIcon());
    }
    if (Engine::Text* text = CostValue.Get()) text->SetText(Battle::FormatNumber(skillCostData->CostValue()));
}

void UnlockedState::Deactivate() {
    SetShown(UnlockedVisual, false);
    SetShown(HighlightVisual, false);
}

void UnlockedState::OnActivateButtonPressed() {
    SkillTreeSlot* s = slot.Get();
    auto* upgrade = s != nullptr ? dynamic_cast<SkillSystem::ISkillUpgradeData*>(s->SkillData()) : nullptr;
    // Only an upgrade can be bought; pressing any other entry does nothing.
    if (upgrade == nullptr) return;
    // The purchase is recorded only when the wallet took the payment.
    bool paid = skillCostData == nullptr;
    const Engine::SubscriberKey key = Engine::SubscriberKey::Of(*this, 1);
    // TryMakePurchase raises this event before it returns true, so a payment made inside
    // upgrade->Activate() sets the flag in time for the check below.
    BlockGame::Velmora::PurchaseEvents::OnPurchaseMade.Subscribe(key, [&paid](BlockGame::Velmora::PurchaseEvents::PurchaseData) { paid = true; });
    upgrade->Activate();
    // The handler writes to a local variable, so it must leave the static event before this method
    // returns.
    BlockGame::Velmora::PurchaseEvents::OnPurchaseMade.Unsubscribe(key);
    if (!paid) return;
    if (OnButtonClick) OnButtonClick();
    SetShown(UnlockedVisual, false);
}

}  // namespace Velmora::SkillTreeSystem::UI
