#pragma once

#include <chrono>

#include "engine/time/IClock.h"

namespace Engine {

class RealClock final : public IClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
    }

private:
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
};

}  // namespace Engine
