#include "puzzle/hud/UICollectableRequirementElement.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "puzzle/levels/CollectableData.h"
#include "puzzle/turn/LevelController.h"
#include "shell/audio/AudioController.h"

namespace Velmora::BlockGame {

void UICollectableRequirementElement::Init(const RequirementCollectableData& requirement) {
    collectableData = LevelController::GetCollectableObjectData(requirement.CollectableName());
    storedAmount = requirement.Amount();
    if (Engine::Image* image = previewImage.Get()) image->SetSprite(collectableData != nullptr ? collectableData->Icon() : nullptr);
    bounceAnimation = ScaleBounce(GetObject());
    UpdateAmount();
}

void UICollectableRequirementElement::UpdateAmount() {
    if (storedAmount <= 0 && checkmarkImage) {
        checkmarkImage->GetObject().SetActive(true);
        if (amountText) amountText->GetObject().SetActive(false);
        if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->requirementMet);
        return;
    }
    if (amountText) amountText->SetText(std::to_string(storedAmount));
}

void UICollectableRequirementElement::HideAmount() {
    if (amountText) amountText->GetObject().SetActive(false);
}

void UICollectableRequirementElement::ShowAmount() {
    if (amountText) amountText->GetObject().SetActive(true);
    bounceAnimation.Play();
}

void UICollectableRequirementElement::OnFloatingCollectableReached() {
    storedAmount = std::max(0, storedAmount - 1);
    UpdateAmount();
    bounceAnimation.Play();
}

}  // namespace Velmora::BlockGame
