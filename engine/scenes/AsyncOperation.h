#pragma once

#include <memory>

#include "engine/events/Event.h"

namespace Engine {

// Progress of a scene load or unload; done once the frame loop has carried it out.
class AsyncOperation {
public:
    bool IsDone() const { return done; }
    Event<>& Completed() { return completed; }

    void Complete() {
        if (done) return;
        done = true;
        completed.Raise();
    }

private:
    bool done = false;
    Event<> completed;
};

using AsyncOperationHandle = std::shared_ptr<AsyncOperation>;

}  // namespace Engine
