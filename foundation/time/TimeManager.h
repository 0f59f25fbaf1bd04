#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/reflection/Signal.h"
#include "foundation/singletons/SingletonBehaviour.h"
#include "foundation/time/TimeSource.h"

namespace Velmora::Core {

// The process-wide owner of the master time source: steps every enabled time source once per
// frame, in registration order, and pauses and resumes them with the application's pause and
// focus. Made on first use (TimeOut's first start makes it). Main thread.
class TimeManager final : public SingletonBehaviour<TimeManager> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Core.TimeManager";

    bool avoidApplicationPause = false;
    bool avoidApplicationFocus = false;
    Signal onGamePaused = Signal::CreateVoid();
    Signal onGameResumed = Signal::CreateVoid();

    void AddSource(TimeSource& source);
    void RemoveSource(TimeSource& source);

    TimeSource* MasterSource() const { return masterSource.Get(); }
    void SetMasterSource(TimeSource* source);

    // The master source's total time and step (0 while it is paused).
    static double Time();
    static float DeltaTime();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void OnCreated() override;

private:
    void PauseAll(bool pause);

    bool appIsPaused = false;
    bool appIsFocused = true;
    Engine::Ref<TimeSource> masterSource;
    std::vector<Engine::Ref<TimeSource>> sources;
};

}  // namespace Velmora::Core
