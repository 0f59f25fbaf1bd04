/*
 * Stands between the game and the native rate module: calls go out through an implementation
 * component on the same object, and the prompt's events come back through the delegate methods,
 * which keep the showing flag and the stored count and call the derived class's hooks. Awake must
 * come before Initialize, because without an implementation the forwarding calls do nothing.
 */
#include "appflow/services/rate/RateManager.h"

#include "appflow/services/rate/CApiRateImplementation.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/startup/StaticStateRegistry.h"

namespace Velmora::Services {

namespace {

Engine::Ref<RateManager> instance;

// The comma expression turns the Add call into a value, so the reset of the instance is registered
// during static initialisation.
const bool resetRegistered = (Core::Internal::StaticStateRegistry::Add([] { instance.Reset(); }), true);

}  // namespace

RateManager* RateManager::Instance() {
    (void)resetRegistered;
    return instance.Get();
}

void RateManager::Awake() {
    // The last manager to wake becomes the instance, replacing an earlier one.
    instance = Engine::Ref<RateManager>(this);
    GetObject().KeepAcrossSceneLoads();
    isShowingPopup = false;
    SetImplementation();
    // GetVersionString is part of the key, so a different version string starts again from the
    // default of 0.
    numPopupsShownInCurrentVersion = Engine::PlayerPrefs::GetInt(ShownCountKey(), 0);
}

void RateManager::OnDestroy() {
    // An older manager destroyed after a newer one has woken must not clear the newer one's
    // registration.
    if (instance.Get() == this) instance.Reset();
}

void RateManager::SetImplementation() {
    auto* existing = GetObject().GetComponent<CApiRateImplementation>();
    // An implementation already on the object is reused, so no second one is added.
    implementation = existing != nullptr ? existing : &GetObject().AddComponent<CApiRateImplementation>();
}

std::string RateManager::ShownCountKey() { return keyNumShownInVersion + GetVersionString(); }

void RateManager::Initialize() {
    if (RateImplementation* native = implementation.Get()) native->StartWithDelegate(*this);
}

void RateManager::TriggerRatePopup(const std::string& identifier) {
    RateImplementation* native = implementation.Get();
    if (native == nullptr) return;
    isShowingPopup = native->CanShowRatePopup();
    if (identifier.empty()) {
        (void)native->ShowRatePopup();
    } else {
        (void)native->ShowRatePopupWithId(identifier);
    }
}

void RateManager::ShowPopupOnConditions() {
    if (RateIsEnabled() && ConditionsAreMet()) TriggerRatePopup({});
}

void RateManager::ShowPopupOnConditions(const std::string& identifier) {
    if (RateIsEnabled() && ConditionsAreMet()) TriggerRatePopup(identifier);
}

void RateManager::Disable() {
    if (RateImplementation* native = implementation.Get()) native->Disable();
}

void RateManager::Enable() {
    if (RateImplementation* native = implementation.Get()) native->Enable();
}

void RateManager::ExperienceCompleted() {
    if (RateImplementation* native = implementation.Get()) native->ExperienceCompleted();
}

bool RateManager::RequestIgnoreAppOnBackgroundOnce() {
    RateImplementation* native = implementation.Get();
    return native != nullptr && native->RequestIgnoreAppOnBackgroundOnce();
}

void RateManager::SetNativeLogsEnabled(bool logsEnabled) {
    if (RateImplementation* native = implementation.Get()) native->SetLogsEnabled(logsEnabled);
}

void RateManager::PopupWillAppearBehaviour() { isShowingPopup = true; }

void RateManager::PopupDidAppearBehaviour() {
    isShowingPopup = true;
    // Counted on appearance, not on request, so a prompt the module declines to show is not
    // counted.
    ++numPopupsShownInCurrentVersion;
    Engine::PlayerPrefs::SetInt(ShownCountKey(), numPopupsShownInCurrentVersion);
    OnPopupShown();
}

void RateManager::PopupWillDisappearBehaviour() {}

void RateManager::PopupDidDisappearBehaviour() {
    isShowingPopup = false;
    OnPopupDismissed();
}

void RateManager::ShowRatePopupBehaviour(std::function<void()> rateBehaviour, std::function<void()> cancelBehaviour) {
    CustomRatePopupBehaviour(std::move(rateBehaviour), std::move(cancelBehaviour));
}

}  // namespace Velmora::Services
