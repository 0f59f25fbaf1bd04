#pragma once

#include <utility>
#include <vector>

#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

// Cleared cells per block colour; the colours keep the order in which they were first met.
class ElementColorCounts {
public:
    using Entry = std::pair<ElementSpriteType, int>;

    void Add(ElementSpriteType type, int amount = 1) {
        for (Entry& entry : entries) {
            if (entry.first == type) {
                entry.second += amount;
                return;
            }
        }
        entries.emplace_back(type, amount);
    }
    // 0 for a colour that was not met.
    int Get(ElementSpriteType type) const {
        for (const Entry& entry : entries) {
            if (entry.first == type) return entry.second;
        }
        return 0;
    }
    bool Contains(ElementSpriteType type) const {
        for (const Entry& entry : entries) {
            if (entry.first == type) return true;
        }
        return false;
    }
    int Count() const { return static_cast<int>(entries.size()); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace Velmora::BlockGame
