/*
 * Fills the card's widgets from the perk's ISkillUIData side and ties the button to SelectPerk
 * from Awake until OnDestroy. An unset widget reference is skipped, so a card may lack some of
 * them.
 */
#include "battle/perks/UIPerkCard.h"

#include "battle/skills/ISkillUIData.h"
#include "engine/core/Object.h"

namespace Velmora::PerksSystem {

void UIPerkCard::Awake() {
    if (Engine::Button* button = selectButton.Get()) button->OnClick.Subscribe(this, &UIPerkCard::SelectPerk);
    // The banner is the Image on the card's own object, not a public reference like the other
    // widgets.
    banner = GetObject().GetComponent<Engine::Image>();
}

void UIPerkCard::OnDestroy() {
    if (Engine::Button* button = selectButton.Get()) button->OnClick.Unsubscribe(this, &UIPerkCard::SelectPerk);
}

void UIPerkCard::SetupCard(SkillSystem::ISkillData* perk) {
    // Stored before the cast: a perk without ISkillUIData leaves the widgets unchanged but is
    // still what a click reports.
    perkData = perk;
    const auto* ui = dynamic_cast<const SkillSystem::ISkillUIData*>(perk);
    if (ui == nullptr) return;
    if (Engine::Image* image = icon.Get()) image->SetSprite(ui->Icon());
    if (Engine::Text* text = name.Get()) text->SetText(ui->DisplayName());
    if (Engine::Text* text = description.Get()) text->SetText(ui->Description());
    if (Engine::Image* image = banner.Get()) image->SetColor(ui->BannerColor());
    if (Engine::Image* image = border.Get()) image->SetColor(ui->BorderColor());
    if (Engine::Text* text = statsDifference.Get()) text->SetText(ui->DisplayValue());
}

}  // namespace Velmora::PerksSystem
