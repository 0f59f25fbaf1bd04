#pragma once

namespace Velmora::SkillTreeSystem {

// The index of the last bought skill-tree entry, in the preference store (-1: none bought).
class SkillTreePersistence {
public:
    static constexpr const char* LastActivatedSkillKey = "LastActivatedSkillId";
    static constexpr int DefaultValue = -1;

    int Load() const;
    // Written to the preference file at once, so a bought upgrade is not lost with the coins
    // already paid for it.
    void Save(int index) const;
};

}  // namespace Velmora::SkillTreeSystem
