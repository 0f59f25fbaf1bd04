#pragma once

#include <memory>
#include <string_view>

#include "battle/skills/SkillDataCollection.h"
#include "battle/skilltree/SkillTreePersistence.h"
#include "shell/singletons/Singleton.h"

namespace Velmora::SkillTreeSystem {

// The linear skill tree: entry i is bought exactly when i <= LastActivatedSkillIndex. Init
// re-applies every bought upgrade to the base player stats, once per process after the stats
// service built them. Main thread only.
class SkillTreeService : public Singleton<SkillTreeService> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.SkillTreeSystem.SkillTreeService";

    // Authored with the scene: the tree's entries in order.
    std::shared_ptr<const SkillSystem::SkillDataCollection> collection;

    void Init();

    static int LastActivatedSkillIndex();
    static const SkillSystem::SkillDataCollection* Collection();
    static void SetLastActivatedSkillIndex(int slotIndex);
    // The next entry is an upgrade with a cost that the wallet covers.
    static bool CheckForAvailableUpgrades();

private:
    int lastActivatedSkillIndex = SkillTreePersistence::DefaultValue;
    SkillTreePersistence persistence;
};

}  // namespace Velmora::SkillTreeSystem
