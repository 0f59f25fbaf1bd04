#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/environments/EnvironmentProperties.h"
#include "analytics/session/IQuennelBusinessLayerDelegate.h"
#include "engine/crypto/Guid.h"
#include "foundation/events/ConcurrentEvent.h"

namespace Velmora {

// Sessions on top of the analytics client: set-up, start and stop with the app's pauses, a
// fresh session id per session, and the session and match reports. Main thread.
class IQuennelBusinessLayer {
public:
    virtual ~IQuennelBusinessLayer() = default;
    virtual void SetDelegate(std::shared_ptr<IQuennelBusinessLayerDelegate> delegate) = 0;
    virtual std::optional<Engine::Guid> CurrentMatchId() const = 0;
    virtual void SetCurrentMatchId(std::optional<Engine::Guid> matchId) = 0;
    virtual void Setup(const std::string& apiKey, const std::string& hmacKey, std::shared_ptr<IQuennelBusinessLayerDelegate> delegate,
                       const std::string& userId) = 0;
    virtual void Setup(const EnvironmentProperties& environmentProperties, std::shared_ptr<IQuennelBusinessLayerDelegate> delegate,
                       const std::string& userId) = 0;
    virtual void StartWithoutUserID() = 0;
    virtual void OnMatchStart(std::optional<Engine::Guid> matchId) = 0;
    virtual void OnMatchEnd() = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    Core::ConcurrentEvent<Engine::Guid> NewMatchId;
    Core::ConcurrentEvent<Engine::Guid> NewSessionId;
};

}  // namespace Velmora
