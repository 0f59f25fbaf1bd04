#pragma once

#include <cstdint>

namespace Engine {

// Names one routine started with StartRoutine. An empty handle (a routine that was refused)
// is never running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id_) : id(id_) {}

    uint64_t Id() const { return id; }
    // Until it finishes, is stopped, or its host is disabled or destroyed.
    bool IsRunning() const;

private:
    uint64_t id = 0;
};

}  // namespace Engine
