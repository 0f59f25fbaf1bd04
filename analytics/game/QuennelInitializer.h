#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "appflow/statesmanager/QVStatesManager.h"
#include "engine/core/Ref.h"
#include "engine/events/SubscriberKey.h"

namespace Stonewake {

// Starts analytics when the consent state is left: the game's global parameters, the logging
// switches, the environment of the build, and the session layer with the device's identifier
// as user id (which queues the client-init events). Once per process. Main thread.
class QuennelInitializer {
public:
    // consentState: the state whose exit starts analytics; environmentName: "production" or
    // "staging" (EnvironmentNameFor).
    void Construct(Engine::Ref<Velmora::StatesManager::QVStatesManager> statesManager, std::type_index consentState, std::string environmentName);
    ~QuennelInitializer();

    void Initialize(const std::string& userId);
    // Runs at once when analytics already started, else when it does.
    static void AddOnInitializeEvent(std::function<void()> callback);
    static bool IsInitialized() { return isInitialized; }
    // "production" for a production build, "staging" for every other.
    static std::string_view EnvironmentNameFor(bool productionBuild);

private:
    Engine::Ref<Velmora::StatesManager::QVStatesManager> statesManager;
    std::type_index consentState = typeid(void);
    std::string environmentName;
    Engine::SubscriberKey listenerKey;
    bool listening = false;

    static inline bool isInitialized = false;
    static inline std::vector<std::function<void()>> onInitializeCompletedEvent;
};

}  // namespace Stonewake
