#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "appflow/statesmanager/QVState.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "appflow/userprivacy/GdprManager.h"
#include "appflow/userprivacy/IUserPrivacyImplementation.h"
#include "engine/di/DiContainer.h"

namespace Velmora::UserPrivacy {

// The application state of the consent flow: waits for the consent service's answer and shows
// the consent library's certified form where the answer asks for it. The flow ends in the
// game's OnGDPRFlowCompleted hook, which moves the machine on. Nothing waits for ever: a service
// or a form preload that does not answer within its limit, or a failing step, is logged and the
// flow completes. Main thread.
class GdprState final : public StatesManager::QVState {
public:
    static constexpr std::string_view TypeFullName = "Velmora.UserPrivacy.GdprState";
    static constexpr double ConsentServiceWaitLimitSeconds = 10.0;
    static constexpr double IabPreloadWaitLimitSeconds = 10.0;

    explicit GdprState(Engine::Ref<StatesManager::QVStatesManager> statesManager);
    static std::shared_ptr<GdprState> Create(Engine::DiContainer& container);
    void Inject(Engine::DiContainer& container);
    void Construct(std::shared_ptr<IUserPrivacyImplementation> userPrivacyImplementation, std::shared_ptr<GdprManager> gdprManager);

    Engine::Task<void> OnIabCertifiedConsentPopupClosed(bool onConsentFinishedSuccessfully);
    Engine::Task<bool> TryShowVelmoraConsentPopup();
    void OnGDPRConsentFlowCompleted();
    void ReportBenchmarkTimer(const std::string& timerKey, const std::string& labelName);
    void TransitionToNextState() { OnGDPRConsentFlowCompleted(); }
    bool ValidateIdfa() const { return true; }

protected:
    Engine::Task<void> OnStateEnter() override;
    Engine::Task<void> OnStateExit() override;

private:
    Engine::Task<void> RunConsentFlow();
    Engine::Task<void> ShowIabForm();
    void Report(const std::string& category, const std::string& label, const std::string& timerKey);

    std::shared_ptr<IUserPrivacyImplementation> userPrivacyImplementation;
    std::shared_ptr<GdprManager> gdprManager;
};

}  // namespace Velmora::UserPrivacy
