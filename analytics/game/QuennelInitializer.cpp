#include "analytics/game/QuennelInitializer.h"

#include <memory>

#include "analytics/client/Quennel.h"
#include "analytics/environments/EnvironmentsDefinition.h"
#include "analytics/environments/QuennelSettings.h"
#include "analytics/events/CustomGlobalParameters.h"
#include "analytics/game/QuennelBusinessLayerDelegate.h"
#include "analytics/logging/QuennelLogger.h"
#include "analytics/session/QuennelBusinessLayer.h"
#include "foundation/logging/Debug.h"
#include "platform/device/DeviceFacts.h"

namespace Stonewake {

using Velmora::QuennelEvents::EnvironmentsDefinition;

std::string_view QuennelInitializer::EnvironmentNameFor(bool productionBuild) {
    return productionBuild ? EnvironmentsDefinition::Production : EnvironmentsDefinition::Staging;
}

void QuennelInitializer::Construct(Engine::Ref<Velmora::StatesManager::QVStatesManager> statesManager_, std::type_index consentState_,
                                   std::string environmentName_) {
    statesManager = statesManager_;
    consentState = consentState_;
    environmentName = std::move(environmentName_);
    if (auto* manager = statesManager.Get()) {
        listenerKey = manager->AddExitEventListener(
            consentState, [this](const auto&, auto*) { Initialize(Engine::Platform::DeviceFacts::DeviceUniqueIdentifier()); },
            Engine::SubscriberKey::Of(this));
        listening = true;
    }
}

QuennelInitializer::~QuennelInitializer() {
    if (!listening) return;
    if (auto* manager = statesManager.Get()) manager->RemoveExitEventListener(consentState, listenerKey);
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
