#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/session/IQuennelBusinessLayer.h"
#include "engine/core/Ref.h"
#include "foundation/threading/ApplicationEvents.h"

namespace Velmora {

class Quennel;

// The session layer of the analytics client. A stay in the background of at most 120000 ms
// keeps the session; a longer one opens a new session. Its timers read a monotonic clock, so a
// change of the wall clock never shortens or lengthens a session. Main thread.
class QuennelBusinessLayer final : public IQuennelBusinessLayer {
public:
    struct Singleton {
        // The process-wide layer over Quennel::Singleton::instance(), made on first use.
        static QuennelBusinessLayer& instance();
    };

    static constexpr std::int64_t timeInMillisecondsToWaitInBackgroundWithoutTerminatingSession = 120000;

    // clock: monotonic milliseconds (steady clock when empty).
    explicit QuennelBusinessLayer(Quennel& client, std::function<std::int64_t()> clock = {});
    ~QuennelBusinessLayer() override;

    void SetDelegate(std::shared_ptr<IQuennelBusinessLayerDelegate> delegate) override { Delegate = std::move(delegate); }
    std::optional<Engine::Guid> CurrentMatchId() const override { return currentMatchId; }
    void SetCurrentMatchId(std::optional<Engine::Guid> matchId) override;
    void Setup(const std::string& apiKey, const std::string& hmacKey, std::shared_ptr<IQuennelBusinessLayerDelegate> delegate,
               const std::string& userId) override;
    void Setup(const EnvironmentProperties& environmentProperties, std::shared_ptr<IQuennelBusinessLayerDelegate> delegate,
               const std::string& userId) override;
    void StartWithoutUserID() override;
    void OnMatchStart(std::optional<Engine::Guid> matchId) override;
    void OnMatchEnd() override;
    void SetUserId(const std::string& userId) override;

    // The engine's pause and quit, relayed by ApplicationEvents once set up.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    bool IsSetup() const { return isSetup; }

    std::shared_ptr<IQuennelBusinessLayerDelegate> Delegate;

private:
    // A stopwatch on the layer's clock.
    struct Timer {
        std::int64_t startedAt = 0;
        bool running = false;
    };

    void StartNewSession();
    void StartMicroSession();
    void EndMicroSession();
    void ReportMatch();
    void IntoBackground();
    void IntoForeground();
    std::int64_t Now() const;
    void Start(Timer& timer) const;
    // Elapsed milliseconds; the timer is reset (stopped, zero).
    std::int64_t Take(Timer& timer) const;
    void Subscribe();
    void Unsubscribe();

    Quennel& client;
    std::function<std::int64_t()> clock;
    Timer sessionTimer;
    Timer backgroundTimer;
    Timer matchTimer;
    std::optional<Engine::Guid> currentMatchId;
    bool isSetup = false;
    // The relay it listens to; reads as empty once the relay is gone.
    Engine::Ref<Core::ApplicationEvents> relay;
};

}  // namespace Velmora
