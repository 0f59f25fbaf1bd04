#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "puzzle/dock/LevelDockElementBehavior.h"
#include "puzzle/figures/LevelFigure.h"

namespace Velmora::BlockGame {

class ColourDealer;
class FiguresHandler;

// The row of slots under the board. The puzzle deals the first dock of a level; every later
// dock comes from the battle through ResetFigures. A deal made outside a placement is followed
// by the stuck-board check at once (a deal inside one is checked by the placement's own check).
class LevelDockBehavior : public Engine::Component {
public:
    // Authored with the scene.
    Engine::Ref<Engine::Object> elementTemplate;
    Engine::Vector2 zoneSize{6.0f, 2.0f};
    Engine::Vector2 spawnOffset{};
    float spacing = 0.2f;
    int elementsAmount = 3;

    // Makes the slots from the template; later docks are dealt by the figures and colours given
    // (both must outlive the dock: they belong to the scene's state).
    void Init(FiguresHandler& figuresHandler, const ColourDealer& colourDealer);
    // Shows the dealt figures, seeding collectables into them while that goal is active.
    void SpawnFigures(const std::vector<std::shared_ptr<LevelFigure>>& figures);
    // Deals a new dock (the battle's call).
    void ResetFigures();
    // The stuck-board check: an active slot whose figure fits somewhere ends it; a dock whose
    // slots are all empty waits for the next deal; otherwise the stuck-board end starts.
    void CheckElementsState();
    void Disable();
    void SetInputEnabled(bool inputEnabled);

    int ElementsAmount() const { return elementsAmount; }
    const std::vector<Engine::Ref<LevelDockElementBehavior>>& Elements() const { return elements; }

    // Figures still in the dock: set by a deal, lowered by every placement.
    static int CurrentElementsAmount();
    static void OnElementPlaced();

private:
    static void SeedCollectables(const std::vector<std::shared_ptr<LevelFigure>>& figures);

    std::vector<Engine::Ref<LevelDockElementBehavior>> elements;
    FiguresHandler* dealer = nullptr;
    const ColourDealer* colours = nullptr;
};

}  // namespace Velmora::BlockGame
