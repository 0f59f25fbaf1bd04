/*
 * Serves company pages and support forms from one component that screens reach through a
 * process-wide reference. Awake publishes the component, attaches the page implementation and then
 * loads the form settings. Company pages go through Implementation, which logs and gives null when
 * none is set. The filled-in support form and the feedback form skip it: they need the settings,
 * build an address from them and open it as a web page. The static helpers turn platform, model
 * and network facts into the form's values.
 */
#include "appflow/services/company/CompanyInfoManager.h"

#include <algorithm>
#include <exception>

#include "appflow/services/company/CApiCompanyInfoImplementation.h"
#include "appflow/services/company/Webpage.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "foundation/logging/Debug.h"
#include "foundation/startup/StaticStateRegistry.h"
#include "platform/device/DeviceFacts.h"

namespace Velmora::Services {

namespace {

// Shared by the whole process: set in Awake, and cleared in OnDestroy or by the reset callback
// below.
Engine::Ref<CompanyInfoManager> instance;

// The comma expression registers the callback during static initialization and yields true. It
// stands after instance because variables in one source file are initialized in order.
const bool resetRegistered = (Core::Internal::StaticStateRegistry::Add([] { instance.Reset(); }), true);

// The unsigned char parameter matters: tolower is undefined for negative values other than EOF,
// which a plain char above 127 can become.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Filling settings here makes Awake return before it reads any content.
CompanyInfoManager::CompanyInfoManager(SupportFormSettings settings_) : settings(std::move(settings_)) {}

CompanyInfoManager* CompanyInfoManager::Instance() {
    (void)resetRegistered;
    CompanyInfoManager* found = instance.Get();
    if (found == nullptr) Debug::LogError("[CompanyInfoManager] No CompanyInfoManager is loaded; the company page cannot open");
    return found;
}

// The last component to awake becomes the instance. The implementation is set before the settings
// are loaded, so a failed load costs only the forms and the company pages still have their
// implementation.
void CompanyInfoManager::Awake() {
    instance = Engine::Ref<CompanyInfoManager>(this);
    GetObject().KeepAcrossSceneLoads();
    SetImplementation();
    if (settings) return;
    try {
        Engine::ContentLoader content;
        settings = SupportFormSettings::Load(content);
    } catch (const std::exception& error) {
        // The exception stops here and settings stays empty; the form methods then log an error,
        // and the address getters return empty text.
        Debug::LogErrorFormat("[CompanyInfoManager] The support forms are not available: {}", error.what());
    }
}

void CompanyInfoManager::OnDestroy() {
    // Only the current instance clears the reference. If A awakes, then B, destroying A leaves B
    // published.
    if (instance.Get() == this) instance.Reset();
}

void CompanyInfoManager::Initialize() { SetImplementation(); }

// Looks for an existing component first, so calling Initialize after Awake does not add a second
// one to the object.
void CompanyInfoManager::SetImplementation() {
    auto* existing = GetObject().GetComponent<CApiCompanyInfoImplementation>();
    implementation = existing != nullptr ? existing : &GetObject().AddComponent<CApiCompanyInfoImplementation>();
}

// The page methods come through here on each call, so a missing implementation is logged per
// request and the request is dropped.
CompanyInfoImplementation* CompanyInfoManager::Implementation() const {
    CompanyInfoImplementation* current = implementation.Get();
    if (current == nullptr) Debug::LogError("[CompanyInfoManager] No company page implementation is set; the page cannot open");
    return current;
}

void CompanyInfoManager::DisplayCustomerSupportPage() {
    if (auto* pages = Implementation()) pages->DisplayCustomerSupportPage();
}

// Builds the form address from the caller's values and device facts read at the time of the call.
// Being offline does not stop it: the connection value is then empty.
void CompanyInfoManager::DisplayCustomerSupportPage(bool isFirstTierGame, const std::string& gameID, const std::string& userID,
                                                    const std::string& countryCode, const std::string& language) {
    if (!settings) {
        Debug::LogError("[CompanyInfoManager] The support form has no settings; it cannot open");
        return;
    }
    const SupportFormDevice device{GetDevicePlatform(), GetConnectionType(), Engine::Platform::DeviceFacts::OperatingSystem(),
                                   Engine::Platform::DeviceFacts::DeviceModel(), Engine::Application::Version()};
    Webpage::OpenWebPage(SupportFormAddresses::CustomerSupport(*settings, isFirstTierGame, gameID, userID, countryCode, language, device));
}

void CompanyInfoManager::DisplayMoreGamesPage() {
    if (auto* pages = Implementation()) pages->DisplayMoreGamesPage();
}

void CompanyInfoManager::DisplayCorporateInfo() {
    if (auto* pages = Implementation()) pages->DisplayCorporateInfo();
}

void CompanyInfoManager::DisplayPrivacyPolicy() {
    if (auto* pages = Implementation()) pages->DisplayPrivacyPolicy();
}

void CompanyInfoManager::DisplayTermsAndConditions() {
    if (auto* pages = Implementation()) pages->DisplayTermsAndConditions();
}

void CompanyInfoManager::DisplayAccountDeletionInfo() {
    if (auto* pages = Implementation()) pages->DisplayAccountDeletionInfo();
}

void CompanyInfoManager::DisplayTessalyCustomerSupportPage(const std::string& gameID) {
    if (auto* pages = Implementation()) pages->DisplayTessalyCustomerSupportPage(gameID);
}

void CompanyInfoManager::DisplayTessalyPrivacyPolicy() {
    if (auto* pages = Implementation()) pages->DisplayTessalyPrivacyPolicy();
}

void CompanyInfoManager::DisplayTessalyTermsAndConditions() {
    if (auto* pages = Implementation()) pages->DisplayTessalyTermsAndConditions();
}

void CompanyInfoManager::DisplayOrvaneCustomerSupportPage(const std::string& gameID) {
    if (auto* pages = Implementation()) pages->DisplayOrvaneCustomerSupportPage(gameID);
}

void CompanyInfoManager::DisplayOrvanePrivacyPolicy() {
    if (auto* pages = Implementation()) pages->DisplayOrvanePrivacyPolicy();
}

void CompanyInfoManager::DisplayOrvaneTermsAndConditions() {
    if (auto* pages = Implementation()) pages->DisplayOrvaneTermsAndConditions();
}

void CompanyInfoManager::DisplayFeedbackPage(const std::string& gameReviewsID, const std::string& subject) {
    if (!settings) {
        Debug::LogError("[CompanyInfoManager] The feedback form has no settings; it cannot open");
        return;
    }
    Webpage::OpenWebPage(SupportFormAddresses::Feedback(*settings, gameReviewsID, subject));
}

// Gives empty text without logging when there are no settings, unlike the methods that open a
// form.
std::string CompanyInfoManager::CustomerSupportUrl() const {
    return settings ? SupportFormAddresses::CustomerSupportUrl(*settings) : std::string();
}

std::string CompanyInfoManager::ReviewsEmail() const { return settings ? settings->reviewsMailbox : std::string(); }

std::string CompanyInfoManager::GetDevicePlatform() {
    return GetDevicePlatform(Engine::Application::Platform(), Engine::Platform::DeviceFacts::DeviceModel());
}

// Takes its facts as arguments, so the mapping can be run for any device. Android with the model
// "Kindle X" gives ig_device_kindle, Android with another model gives ig_device_android, and
// LinuxPlayer gives ig_device_computer whatever the model.
std::string CompanyInfoManager::GetDevicePlatform(Engine::RuntimePlatform platform, const std::string& deviceModel) {
    switch (platform) {
        case Engine::RuntimePlatform::LinuxPlayer: return ComputerDevice;
        case Engine::RuntimePlatform::Android: return IsKindle(deviceModel) ? KindleDevice : AndroidDevice;
    }
    // Reached for platforms that the switch does not list.
    return OtherDevice;
}

bool CompanyInfoManager::IsKindle() { return IsKindle(Engine::Platform::DeviceFacts::DeviceModel()); }

// Matches the word anywhere in the model and in any case: "My KINDLE 7" is lowered to "my kindle
// 7" and matches. An empty model does not.
bool CompanyInfoManager::IsKindle(const std::string& deviceModel) { return Lowered(deviceModel).find("kindle") != std::string::npos; }

// Coarser than GetDevicePlatform: a Kindle model on Android still gives the Android value, and a
// Linux player gives ig_device_other.
std::string CompanyInfoManager::GetOSCode() {
    return Engine::Application::Platform() == Engine::RuntimePlatform::Android ? AndroidDevice : OtherDevice;
}

std::string CompanyInfoManager::GetConnectionType() {
    switch (Engine::Platform::DeviceFacts::InternetReachability()) {
        case Engine::Platform::NetworkReachability::ReachableViaCarrierDataNetwork: return MobileConnection;
        case Engine::Platform::NetworkReachability::ReachableViaLocalAreaNetwork: return WifiConnection;
        case Engine::Platform::NetworkReachability::NotReachable: return {};
    }
    // Covers a value outside the listed cases, which is reported like being offline.
    return {};
}

}  // namespace Velmora::Services
