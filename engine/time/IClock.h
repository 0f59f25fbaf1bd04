#pragma once

namespace Engine {

// Source of wall time for the frame loop, in seconds. Real for the player, manual for tests.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

}  // namespace Engine
