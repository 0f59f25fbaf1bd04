#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "appflow/bootstrap/SDKEnvironmentRouter.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"

namespace Stonewake {

// A component of the boot scene that starts analytics when the consent state is left: the
// game's global parameters, the logging switches, the environment of the build (from the
// scene's SDKEnvironmentRouter), and the session layer with the device's identifier as user id
// (which queues the client-init events). Once per process. Main thread.
class QuennelInitializer final : public Engine::Component {
public:
    static constexpr std::string_view TypeFullName = "Stonewake.QuennelInitializer";

    // The container's entry: the boot's state machine and router.
    void Inject(Engine::DiContainer& container);
    // Listens to the consent state's exit.
    void Construct(Engine::Ref<Velmora::StatesManager::QVStatesManager> statesManager,
                   Engine::Ref<Velmora::Bootstrap::SDKEnvironmentRouter> sdkEnvironmentRouter);

    void Initialize(const std::string& userId);
    // Runs at once when analytics already started, else when it does.
    static void AddOnInitializeEvent(std::function<void()> callback);
    static bool IsInitialized() { return isInitialized; }
    // "production" for a production build, "staging" for every other.
    static std::string_view EnvironmentNameFor(Velmora::Bootstrap::BuildEnvironment environment);

protected:
    void OnDestroy() override;

private:
    void OnConsentStateExit(const Velmora::StatesManager::StateEventArgs& args, Velmora::StatesManager::QVStatesManager* manager);

    Engine::Ref<Velmora::StatesManager::QVStatesManager> statesManager;
    Engine::Ref<Velmora::Bootstrap::SDKEnvironmentRouter> sdkEnvironmentRouter;

    static inline bool isInitialized = false;
    static inline std::vector<std::function<void()>> onInitializeCompletedEvent;
};

}  // namespace Stonewake
