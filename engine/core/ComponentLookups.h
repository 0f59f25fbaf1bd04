#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// An object's memory of its recent GetComponent answers, one per type asked for (a missing
// component included), so the lookups that the UI and the game repeat every frame skip the walk
// over dynamic_casts. The object forgets them all whenever its components change. It holds a few
// types; beyond that the oldest answer makes room. Main thread.
class ComponentLookups {
public:
    // One address per type: what an answer is filed under.
    template <class T>
    static const void* KeyOf() {
        return &keyOf<T>;
    }

    // The remembered answer (a T* as void*, possibly null), or false when there is none.
    bool Find(const void* type, void*& found) const {
        for (uint8_t i = 0; i < used; ++i) {
            if (entries[i].type == type) {
                found = entries[i].component;
                return true;
            }
        }
        return false;
    }
    void Remember(const void* type, void* component) {
        if (stopped) return;
        if (used < Capacity) {
            entries[used++] = {type, component};
            return;
        }
        entries[oldest] = {type, component};
        oldest = static_cast<uint8_t>((oldest + 1) % Capacity);
    }
    void Forget() {
        used = 0;
        oldest = 0;
    }
    // While the object's components are being destroyed one by one, nothing is remembered.
    void Stop() {
        Forget();
        stopped = true;
    }

private:
    template <class T>
    static constexpr char keyOf = 0;

    static constexpr uint8_t Capacity = 8;
    struct Entry {
        const void* type;
        void* component;
    };
    std::array<Entry, Capacity> entries{};
    uint8_t used = 0;
    uint8_t oldest = 0;
    bool stopped = false;
};

}  // namespace Engine
