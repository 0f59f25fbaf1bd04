/*
 * Stores one integer under a fixed preference key; Load returns DefaultValue when the key is
 * absent, and Save flushes after setting it.
 */
#include "battle/skilltree/SkillTreePersistence.h"

#include "engine/storage/PlayerPrefs.h"

namespace Velmora::SkillTreeSystem {

int SkillTreePersistence::Load() const { return Engine::PlayerPrefs::GetInt(LastActivatedSkillKey, DefaultValue); }

void SkillTreePersistence::Save(int index) const {
    Engine::PlayerPrefs::SetInt(LastActivatedSkillKey, index);
    Engine::PlayerPrefs::Save();
}

}  // namespace Velmora::SkillTreeSystem
