/*
 * Sets the hero's polled experience against a stored threshold, which is read at the start and
 * replaced at each level-up heard while enabled.
 */
#include "battle/hud/XpView.h"

#include "battle/hud/BattleNumberText.h"
#include "battle/stats/FloatToInt.h"

namespace Velmora::Battle {

void XpView::Start() {
    // Level-up events bring only later rows, so the row already held is read here. Without one the
    // threshold stays as it is.
    if (Battle::Warrior* hero = warrior.Get(); hero != nullptr && hero->CurrentLevelItem() != nullptr) maxXp = hero->CurrentLevelItem()->Xp;
}

void XpView::OnEnable() {
    if (Battle::Warrior* hero = warrior.Get()) hero->OnLevelUp.Subscribe(this, &XpView::OnLevelUp);
}

void XpView::OnDisable() {
    if (Battle::Warrior* hero = warrior.Get()) hero->OnLevelUp.Unsubscribe(this, &XpView::OnLevelUp);
}

void XpView::Update() {
    Battle::Warrior* hero = warrior.Get();
    if (hero == nullptr) return;
    // The bar clamps an undefined fraction (a threshold of 0) to empty.
    if (Engine::Scrollbar* bar = scrollbar.Get()) bar->SetSize(maxXp > 0.0f ? hero->Xp() / maxXp : 0.0f);
    if (Engine::Text* text = level.Get()) text->SetText(FormatNumber(hero->Level()));
    // The label drops the fraction of a point that the bar still counts.
    if (Engine::Text* text = xpText.Get()) text->SetText(FormatNumber(Stats::TruncateToInt(hero->Xp())) + "/" + FormatNumber(maxXp));
}

}  // namespace Velmora::Battle
