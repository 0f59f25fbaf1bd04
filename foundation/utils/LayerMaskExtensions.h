#pragma once

#include <cstdint>

namespace Velmora::Core {

class LayerMaskExtensions {
public:
    // A mask whose value equals the layer number also matches: masks authored as a plain
    // layer number rely on it, so mask 3 matches layer 3 although bit 3 is clear.
    static bool IsInLayerMask(int32_t mask, int32_t layer) {
        if (mask == layer) return true;
        if (layer < 0 || layer > 31) return false;
        return (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
    }
};

}  // namespace Velmora::Core
