/*
 * Fills the row of slots under the board with figures, counts those still to be placed and checks
 * whether one still fits. Init builds the slots and stores the dealer and the colours, so it has
 * to run before a deal can show anything. A deal passes from the dealer through SpawnFigures into
 * the slots, with collectables planted on the way, and sets the count that OnElementPlaced lowers.
 * That count sits in the scene's state, so the static functions need no dock instance.
 */
#include "puzzle/dock/LevelDockBehavior.h"

#include "engine/core/SceneState.h"
#include "foundation/logging/Debug.h"
#include "puzzle/collectables/CollectableSpecialBlockBehavior.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/dealing/ColourDealer.h"
#include "puzzle/dealing/FiguresHandler.h"
#include "puzzle/game/GameplayEvents.h"
#include "puzzle/turn/LevelController.h"

namespace Velmora::BlockGame {

namespace {

// The dock's part of the scene's state: the figures still in it.
struct DockState {
    int currentElementsAmount = 0;
};

DockState& State() { return Engine::SceneState<DockState>(); }

}  // namespace

int LevelDockBehavior::CurrentElementsAmount() { return State().currentElementsAmount; }
void LevelDockBehavior::OnElementPlaced() { --State().currentElementsAmount; }

void LevelDockBehavior::Init(FiguresHandler& figuresHandler, const ColourDealer& colourDealer) {
    dealer = &figuresHandler;
    colours = &colourDealer;
    elements.clear();
    State().currentElementsAmount = 0;
    if (!elementTemplate) {
        Debug::LogError("[LevelDockBehavior]: no slot template is set");
        return;
    }
    // Each slot takes an equal share of the zone less one spacing: with the defaults, 6 / 3 - 0.2
    // = 1.8.
    const float slotWidth = zoneSize.x / static_cast<float>(elementsAmount) - spacing;
    for (int i = 0; i < elementsAmount; ++i) {
        Engine::Object& copy = Engine::Object::Instantiate(*elementTemplate, &GetTransform());
        copy.SetActive(true);
        // Slot centres step by slotWidth + spacing from the zone's left edge; the defaults put
        // them at x = -2.1, -0.1 and 1.9.
        copy.GetTransform().SetLocalPosition(
            {spawnOffset.x + slotWidth / 2.0f - zoneSize.x / 2.0f + (slotWidth + spacing) * static_cast<float>(i), spawnOffset.y, 0.0f});
        LevelDockElementBehavior* slot = copy.GetComponent<LevelDockElementBehavior>();
        if (slot == nullptr) {
            Debug::LogError("[LevelDockBehavior]: the slot template has no LevelDockElementBehavior");
            continue;
        }
        slot->Init(*this);
        elements.emplace_back(slot);
    }
}

void LevelDockBehavior::SeedCollectables(const std::vector<std::shared_ptr<LevelFigure>>& figures) {
    for (const auto& figure : figures) {
        const int amount = Collectables::GetCollectablesBlocksAmount(figure->ActivePoints());
        for (int i = 0; i < amount; ++i) {
            const CollectedData* required = Collectables::GetRequiredCollectable();
            if (required == nullptr || required->CollectableData() == nullptr) continue;
            if (PointData* point = figure->GetRegularPoint()) {
                // Each point gets its own behaviour object, so two collectables never share one.
                point->SetSpecialBehavior(std::make_shared<CollectableSpecialBlockBehavior>(*required->CollectableData()));
            }
        }
    }
}

void LevelDockBehavior::SpawnFigures(const std::vector<std::shared_ptr<LevelFigure>>& figures) {
    // Seeding comes first, so the points already carry their collectables when SetFigure passes
    // the figure to a slot.
    if (Collectables::IsActive()) SeedCollectables(figures);
    int dealt = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        LevelDockElementBehavior* slot = elements[i].Get();
        if (slot == nullptr) continue;
        if (i < figures.size() && figures[i]) {
            slot->SetFigure(figures[i], colours->GetRandomElementSprite());
            ++dealt;
        } else {
            slot->Clear();
        }
    }
    // Counts the figures shown, not those given: two figures for three slots clear the third slot
    // and store 2.
    State().currentElementsAmount = dealt;
}

void LevelDockBehavior::ResetFigures() {
    if (dealer == nullptr) return;
    // Asks by the slots really made, which can be fewer than elementsAmount when a copy lacked its
    // component.
    const auto figures = dealer->GetRandomFigures(static_cast<int>(elements.size()));
    // Listeners run before the slots are refilled, so CurrentElementsAmount still gives the old
    // count to them.
    Velmora::GameplayEvents::OnDeckGenerated.Raise();
    SpawnFigures(figures);
    if (!LevelController::IsTurnInProgress()) CheckElementsState();
}

void LevelDockBehavior::CheckElementsState() {
    bool allInactive = true;
    for (const auto& slot : elements) {
        if (slot && slot->IsActive()) allInactive = false;
    }
    for (const auto& slot : elements) {
        if (slot && slot->IsActive() && slot->Figure() && LevelController::CanPlaceElement(*slot->Figure())) {
            LevelController::OnMovesAvailable();
            return;
        }
    }
    // Reached when no active slot's figure fits. Two unplaceable figures and one empty slot report
    // no moves; three empty slots report nothing.
    if (!allInactive) LevelController::OnNoAvailableMoves();
}

void LevelDockBehavior::Disable() {
    for (const auto& slot : elements) {
        if (slot) slot->Disable();
    }
}

void LevelDockBehavior::SetInputEnabled(bool inputEnabled) {
    for (const auto& slot : elements) {
        if (slot) slot->SetInputEnabled(inputEnabled);
    }
}

}  // namespace Velmora::BlockGame
