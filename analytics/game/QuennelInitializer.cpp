#include "analytics/game/QuennelInitializer.h"

#include <memory>

#include "analytics/client/Quennel.h"
#include "analytics/environments/EnvironmentsDefinition.h"
#include "analytics/environments/QuennelSettings.h"
#include "analytics/events/CustomGlobalParameters.h"
#include "analytics/game/QuennelBusinessLayerDelegate.h"
#include "analytics/logging/QuennelLogger.h"
#include "analytics/session/QuennelBusinessLayer.h"
#include "appflow/userprivacy/GdprState.h"
#include "foundation/logging/Debug.h"
#include "platform/device/DeviceFacts.h"

namespace Stonewake {

using Velmora::Bootstrap::BuildEnvironment;
using Velmora::QuennelEvents::EnvironmentsDefinition;
using Velmora::StatesManager::QVStatesManager;
using Velmora::StatesManager::StateEventArgs;
using Velmora::UserPrivacy::GdprState;

std::string_view QuennelInitializer::EnvironmentNameFor(BuildEnvironment environment) {
    return environment == BuildEnvironment::Production ? EnvironmentsDefinition::Production : EnvironmentsDefinition::Staging;
}

void QuennelInitializer::Inject(Engine::DiContainer& container) {
    Construct(container.ResolveSceneObject<QVStatesManager>(), container.ResolveSceneObject<Velmora::Bootstrap::SDKEnvironmentRouter>());
}

void QuennelInitializer::Construct(Engine::Ref<QVStatesManager> statesManager_, Engine::Ref<Velmora::Bootstrap::SDKEnvironmentRouter> sdkEnvironmentRouter_) {
    statesManager = std::move(statesManager_);
    sdkEnvironmentRouter = std::move(sdkEnvironmentRouter_);
    if (QVStatesManager* manager = statesManager.Get()) manager->AddExitEventListener<GdprState>(this, &QuennelInitializer::OnConsentStateExit);
}

void QuennelInitializer::OnDestroy() {
    if (QVStatesManager* manager = statesManager.Get()) manager->RemoveExitEventListener<GdprState>(this, &QuennelInitializer::OnConsentStateExit);
}

void QuennelInitializer::OnConsentStateExit(const StateEventArgs&, QVStatesManager*) {
    Initialize(Engine::Platform::DeviceFacts::DeviceUniqueIdentifier());
}

void QuennelInitializer::Initialize(const std::string& userId) {
    if (isInitialized) return;
    Velmora::Quennel& client = Velmora::Quennel::Singleton::instance();
    auto parameters = std::make_shared<Velmora::QuennelEvents::CustomGlobalParameters>();
    parameters->GameName = Velmora::QuennelSettings::Current().ProductName;
    parameters->AbTestGroup = "Control";
    client.SetCustomGlobalParameters(parameters);

    Velmora::QuennelLogger& logger = client.Logger();
    const bool development = Velmora::Debug::isDebugBuild();
    logger.LogInfo = development;
    logger.LogWarnings = development;
    logger.LogErrors = development;
    Velmora::QuennelLogger::UseEngineLog = false;

    const Velmora::Bootstrap::SDKEnvironmentRouter* router = sdkEnvironmentRouter.Get();
    // A build without its router says nothing of being live: it talks to staging.
    const std::string environmentName(EnvironmentNameFor(router != nullptr ? router->BuildEnvironment : BuildEnvironment::Development));
    const auto environment = EnvironmentsDefinition::GetEnvironmentProperties(environmentName);
    if (!environment) {
        Velmora::Debug::LogError("[Quennel] No analytics environment named " + environmentName + "; analytics stays off");
        return;
    }
    Velmora::QuennelBusinessLayer::Singleton::instance().Setup(*environment, std::make_shared<QuennelBusinessLayerDelegate>(), userId);

    isInitialized = true;
    std::vector<std::function<void()>> completed;
    completed.swap(onInitializeCompletedEvent);
    for (const auto& callback : completed) callback();
}

void QuennelInitializer::AddOnInitializeEvent(std::function<void()> callback) {
    if (isInitialized) callback();
    else onInitializeCompletedEvent.push_back(std::move(callback));
}

}  // namespace Stonewake
