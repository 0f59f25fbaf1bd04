#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/LifeToken.h"
#include "foundation/singletons/SingletonBehaviour.h"
#include "foundation/threading/IOnUpdate.h"

namespace Velmora::Core {

// The process-wide component that calls its listeners once per frame, in list order (main
// thread). A listener added during the loop is called in the same frame; removing one during the
// loop skips the next listener for that frame. The same listener may be added twice. A listener
// that is an engine object or component is dropped once it has been destroyed.
class UpdateLoopEvents final : public SingletonBehaviour<UpdateLoopEvents> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Core.UpdateLoopEvents";

    // Throws std::invalid_argument for a null listener.
    void SubscribeToUpdateLoop(IOnUpdate* listener);
    // Removes the listener's first occurrence.
    void UnsubscribeToUpdateLoop(IOnUpdate* listener);

    void Update() override;

private:
    struct Listener {
        IOnUpdate* listener;
        // Set when the listener is an engine object or component.
        std::shared_ptr<const Engine::LifeToken> life;
    };

    std::vector<Listener> onUpdateListeners;
};

}  // namespace Velmora::Core
