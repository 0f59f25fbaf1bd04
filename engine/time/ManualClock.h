#pragma once

#include "engine/time/IClock.h"

namespace Engine {

// A clock that moves only when told to; tests step frames with it.
class ManualClock final : public IClock {
public:
    double Now() const override { return now; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0.0;
};

}  // namespace Engine
