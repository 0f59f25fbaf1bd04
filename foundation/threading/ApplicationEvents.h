#pragma once

#include <optional>
#include <string_view>

#include "foundation/events/ConcurrentEvent.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Velmora::Core {

// The process-wide component that relays the engine's per-frame, focus, pause and quit
// callbacks as events (raised on the main thread; any thread may subscribe), and answers
// whether the application is quitting. Made on first use of Instance().
class ApplicationEvents final : public SingletonBehaviour<ApplicationEvents> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Core.ApplicationEvents";

    // Every frame.
    ConcurrentEvent<> Updated;
    // On every focus change, with the new focus.
    ConcurrentEvent<bool> Focused;
    // When the pause state differs from the one last raised (the first callback always raises).
    ConcurrentEvent<bool> Paused;
    // Once, when the application quits.
    ConcurrentEvent<> Quitting;

    // True from the engine's quitting notification until a new ApplicationEvents is made (or
    // a new runtime boots). Any thread.
    static bool IsQuitting();

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

protected:
    void OnCreated() override;
    void OnTeardown() override;
    void OnQuit() override;

private:
    void OnEngineQuitting();

    std::optional<bool> previousPauseState;
};

}  // namespace Velmora::Core
