#pragma once

#include "engine/core/Component.h"

namespace Velmora {

namespace Progression {
struct GameProgressionData;
}

// Reports the level funnel of one battle scene: a "funnel" event per cleared wave (the wave
// manager calls it) and one for the battle's result, with the chapter-battle-wave text and the
// whole seconds spent on that wave. Wave times come from the engine's monotonic real-time clock,
// so a change of the wall clock never makes them negative or jump. Main thread.
class LevelFunnelEventSender : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    void ReportLevelFunnelEvent(bool isVictory);

    int WaveIndex() const { return waveIndex; }

private:
    void ResetWaveTimer();
    void Unsubscribe();

    Progression::GameProgressionData* savedData = nullptr;
    double startWaveTime = 0.0;
    int waveIndex = -1;
    bool subscribed = false;
};

}  // namespace Velmora
