#pragma once

#include <memory>

#include "engine/tasks/CancellationToken.h"

namespace Engine {

namespace Detail {
struct CancellationState;
}

// Hands out tokens and cancels them. Copies share one state. Cancel may be called from any
// thread; the registered callbacks run on that thread, once, in registration order, and one that
// throws is logged without stopping the others.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancellationRequested() const noexcept;
    void Cancel();

private:
    std::shared_ptr<Detail::CancellationState> state;
};

}  // namespace Engine
