#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace Velmora {

// Process-wide request ids for the request-info events. Any thread.
class QuennelAtomicCounter {
public:
    static std::string GetAtomicId() { return std::to_string(counter.fetch_add(1) + 1); }

private:
    static inline std::atomic<std::int64_t> counter{0};
};

}  // namespace Velmora
