#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2Int.h"

namespace Velmora::BlockGame {

// The active points of a w × h box as row bits (bit x of row y, bottom row first): all that the
// board's fit checks read of a figure.
class BlockShape {
public:
    BlockShape(Engine::Vector2Int size_, std::vector<std::uint64_t> rowMasks_) : size(size_), rowMasks(std::move(rowMasks_)) {}

    Engine::Vector2Int Size() const { return size; }
    // The active points of row y as bits (bit x).
    std::uint64_t RowMask(int y) const { return rowMasks[static_cast<std::size_t>(y)]; }
    bool IsActive(int x, int y) const { return ((RowMask(y) >> x) & 1u) != 0; }

private:
    Engine::Vector2Int size;
    std::vector<std::uint64_t> rowMasks;
};

}  // namespace Velmora::BlockGame
