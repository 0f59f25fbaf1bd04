#pragma once

#include <memory>
#include <string>

#include "analytics/attribution/AppsFlyerCallbackReceiver.h"
#include "analytics/attribution/GameCallbacksDelegate.h"
#include "platform/attribution/IAttributionClient.h"

namespace QV_AppsFlyer {

// What an implementation is set up with. The keys are secrets: never log them.
struct AppsFlyerInitializationData {
    std::string devKey;
    std::string androidPublicKey;
    std::string iOSAppId;
    AppsFlyerCallbackReceiver* callbackComponent = nullptr;
    bool isInLiveEnvironment = false;
    GameCallbacksDelegate* gameCallbacksDelegate = nullptr;
    float purchaseVerificationTimeoutSeconds = 10.0f;
    int iOSATTAuthorizationWaitingTimeoutSeconds = 0;
    bool collectTCFDataFromCMP = false;
    // The attribution client the live implementation talks to.
    std::shared_ptr<Engine::Platform::IAttributionClient> client;
};

}  // namespace QV_AppsFlyer
