#pragma once

#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "puzzle/collectables/CollectedData.h"
#include "puzzle/levels/RequirementCollectableData.h"

namespace Velmora::BlockGame {

class CollectableData;
class LevelDatabase;

// The goal of a collectables level and the count of collectable blocks cleared so far. It
// belongs to the "Game" scene's state, so it lives and dies with one scene. Main thread only.
class Collectables {
public:
    Collectables() = delete;

    // Raised with the requirement whose count changed.
    static inline Engine::Event<CollectedData&> ValueChanged;
    // Raised when a cleared collectable block has been counted (and the level checked for a
    // win), with the cell's world position: the HUD flies the icon from there.
    static inline Engine::Event<const CollectableData&, Engine::Vector3> CollectableBlockPicked;

    static void Init();
    static bool IsActive();
    // Share of a dealt figure's points that carry collectables, and the chance that a figure
    // carries any.
    static void SetBlocksPercent(float fillPercent, float spawnChance);
    // Activates the goal; of several requirements with one name, the first counts. Each finds
    // its collectable in the database (none without one).
    static void SetTargetCollectables(const std::vector<RequirementCollectableData>& requirements, const LevelDatabase* database);
    // How many collectables a dealt figure with that many active points carries (a fresh draw).
    static int GetCollectablesBlocksAmount(int activePoints);
    // A random requirement still missing some (walking them once around); null when all are met.
    static CollectedData* GetRequiredCollectable();
    // A name that is no requirement changes nothing.
    static void Add(std::string_view name, int amount);
    static bool IsAllCollected();
    static void OnCollectableBlockPicked();
    static void OnCollectingFinished();
    // Picks so far in the current turn: the HUD staggers the flying icons by it.
    static int PickedCollectableIndex();
    // In the level's order; a name's first entry is the one that counts.
    static const std::vector<CollectedData>& CollectedDatas();

private:
    static CollectedData* Find(std::string_view name);
};

}  // namespace Velmora::BlockGame
