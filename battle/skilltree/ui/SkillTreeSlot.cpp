#include "battle/skilltree/ui/SkillTreeSlot.h"

#include "battle/skills/ISkillUIData.h"
#include "battle/skills/ISkillUpgradeData.h"
#include "battle/wallet/PurchaseEvents.h"
#include "battle/wallet/WalletService.h"
#include "battle/hud/BattleNumberText.h"

namespace Velmora::SkillTreeSystem::UI {

namespace {

void ShowIcon(Engine::Image* image, SkillSystem::ISkillData* skill) {
    const auto* ui = dynamic_cast<const SkillSystem::ISkillUIData*>(skill);
    if (image != nullptr && ui != nullptr) image->SetSprite(ui->Icon());
}

void SetShown(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (Engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void SkillTreeSlot::Init(int slotIndex_, SkillSystem::ISkillData* skillData_, std::function<void(int)> callback) {
    slotIndex = slotIndex_;
    skillData = skillData_;
    skillActivationCallback = std::move(callback);
    if (UnlockedState* unlocked = unlockedState.Get()) unlocked->OnButtonClick = [self = Engine::Ref<SkillTreeSlot>(this)] {
        if (self) self->OnActivateButtonClicked();
    };
    if (LockedState* s = lockedState.Get()) s->Init(*this);
    if (UnlockedState* s = unlockedState.Get()) s->Init(*this);
    if (ActivatedState* s = activatedState.Get()) s->Init(*this);
    RefreshState(false, false);
}

void SkillTreeSlot::RefreshState(bool isAlreadyActivated, bool isUnlocked) {
    if (isAlreadyActivated) {
        SetCurrentState(activatedState);
    } else if (isUnlocked) {
        SetCurrentState(unlockedState);
    } else {
        SetCurrentState(lockedState);
    }
}

template <class State>
void SkillTreeSlot::SetCurrentState(Engine::Ref<State>& state) {
    State* next = state.Get();
    if (next == nullptr || currentState == next) return;
    if (currentState != nullptr) currentState->Deactivate();
    currentState = next;
    next->Activate();
}

void SkillTreeSlot::OnActivateButtonClicked() {
    if (skillActivationCallback) skillActivationCallback(slotIndex);
}

void SkillTreeSlot::SetActivateButtonInteractable(bool on) {
    if (Engine::Button* button = ActivateButton.Get()) {
        button->SetInteractable(on);
        button->SetTransition(on ? Engine::SelectionTransition::ColorTint : Engine::SelectionTransition::None);
    }
}

void LockedState::Init(SkillTreeSlot& slot_) {
    slot = slot_;
    ShowIcon(Icon.Get(), slot_.SkillData());
}

void LockedState::Activate() {
    SetShown(Locked, true);
    if (SkillTreeSlot* s = slot.Get()) s->SetActivateButtonInteractable(false);
}

void LockedState::Deactivate() { SetShown(Locked, false); }

void UnlockedState::Init(SkillTreeSlot& slot_) {
    slot = slot_;
    ShowIcon(Icon.Get(), slot_.SkillData());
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
    const float coins = wallet != nullptr ? static_cast<float>(wallet->Coins()) : 0.0f;
    SetShown(HighlightVisual, skillCostData->CostValue() <= coins);
    if (Engine::Image* cost = CostIcon.Get()) {
        cost->GetObject().SetActive(true);
        cost->SetSprite(skillCostData->CostIcon());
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
    BlockGame::Velmora::PurchaseEvents::OnPurchaseMade.Subscribe(key, [&paid](BlockGame::Velmora::PurchaseEvents::PurchaseData) { paid = true; });
    upgrade->Activate();
    BlockGame::Velmora::PurchaseEvents::OnPurchaseMade.Unsubscribe(key);
    if (!paid) return;
    if (OnButtonClick) OnButtonClick();
    SetShown(UnlockedVisual, false);
}

void ActivatedState::Init(SkillTreeSlot& slot_) {
    slot = slot_;
    ShowIcon(Icon.Get(), slot_.SkillData());
}

void ActivatedState::Activate() {
    SetShown(ActivatedVisual, true);
    const auto* ui = dynamic_cast<const SkillSystem::ISkillUIData*>(slot ? slot->SkillData() : nullptr);
    if (Engine::Text* text = StatValue.Get(); text != nullptr && ui != nullptr) text->SetText(ui->DisplayValue());
    if (SkillTreeSlot* s = slot.Get()) s->SetActivateButtonInteractable(false);
}

void ActivatedState::Deactivate() { SetShown(ActivatedVisual, false); }

}  // namespace Velmora::SkillTreeSystem::UI
