/*
 * Carries consent calls to the Java library as static calls and brings its answers back to the
 * listeners. Setup must come first: it stores the activity that the other calls pass along, and
 * without one they fail or give defaults. The load, request and manage calls each keep their
 * listener weakly in a slot of its own, then hand Java the activity and the proxy. The proxy's
 * callbacks, like failures of the call itself, go through OnMainThread to a Forward method that
 * reads the slot and calls the listener. The queries read the Java result directly and fall back
 * when it is missing.
 */
#include "appflow/fitchwellsdkwrapper/platforms/android/FitchwellSdkFacade.h"

#include <exception>
#include <map>
#include <utility>

#include "appflow/fitchwellsdkwrapper/platforms/android/Utils.h"
#include "engine/log/Log.h"
#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android {

namespace {

using Engine::Platform::JavaArgs;
using Engine::Platform::JavaObject;
using Engine::Platform::JavaResult;
using Engine::Platform::JavaValue;

// Any failure code the library did not give: the call never reached it.
constexpr int32_t BridgeFailureCode = -1;

// Gives 0 when Java sent too few arguments or TryGet finds no int, so such a callback still
// reaches its listener. The index is checked before the element is touched.
int32_t IntArgument(const JavaArgs& args, std::size_t index) {
    const int32_t* value = index < args.size() ? args[index].TryGet<int32_t>() : nullptr;
    return value != nullptr ? *value : 0;
}
std::string StringArgument(const JavaArgs& args, std::size_t index) {
    const std::string* value = index < args.size() ? args[index].TryGet<std::string>() : nullptr;
    return value != nullptr ? *value : std::string();
}
// A missing argument reads the same as false, so it never counts as consent.
bool BoolArgument(const JavaArgs& args, std::size_t index) {
    const bool* value = index < args.size() ? args[index].TryGet<bool>() : nullptr;
    return value != nullptr && *value;
}

// The comma goes in only once there is text before it: "a" and "b" give "a,b", and an empty list
// gives an empty text.
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ",") + part;
    return joined;
}

}  // namespace

// Listening starts here and not in the constructor, because weak_from_this gives an empty pointer
// until a shared_ptr owns the object; the handlers would then never find their facade.
std::shared_ptr<FitchwellSdkFacade> FitchwellSdkFacade::Create() {
    // Plain new is needed, since std::make_shared cannot reach the private constructor.
    std::shared_ptr<FitchwellSdkFacade> facade(new FitchwellSdkFacade());
    facade->ListenOnProxy();
    return facade;
}

FitchwellSdkFacade::FitchwellSdkFacade()
    : fitchwellSdkWrapper(std::string(Utils::FitchwellSDKWrapperClassName)),
      proxy(Engine::Platform::JavaProxy::Create(std::string(Utils::FitchwellSDKCallbackClassName))) {}

void FitchwellSdkFacade::ListenOnProxy() {
    std::weak_ptr<FitchwellSdkFacade> weak = weak_from_this();
    // The stored handler holds the facade weakly: the facade owns the proxy and the proxy keeps
    // the handler, so a shared pointer here would keep both alive forever. The captured this is
    // used only while this method runs.
    auto on = [this, weak](const char* method, std::function<void(FitchwellSdkFacade&, const JavaArgs&)> forward) {
        proxy->On(method, [weak, forward](const JavaArgs& args) {
            // The arguments are copied into the task because it may run after the Java callback
            // has returned.
            if (auto self = weak.lock()) self->OnMainThread([forward, args](FitchwellSdkFacade& facade) { forward(facade, args); });
            return JavaValue();
        });
    };
    on("onConsentDialogLoaded", [](FitchwellSdkFacade& facade, const JavaArgs&) { facade.ForwardLoaded(); });
    on("onConsentDialogFailed", [](FitchwellSdkFacade& facade, const JavaArgs& args) {
        facade.ForwardLoadFailure(IntArgument(args, 0), StringArgument(args, 1));
    });
    // Argument 0 is the consent answer. The member pointer sends it to the request slot, while the
    // manage callbacks below name the manage slot.
    on("onRequestConsentFinished", [](FitchwellSdkFacade& facade, const JavaArgs& args) {
        facade.ForwardResult(&FitchwellSdkFacade::requestListener, BoolArgument(args, 0),
                             "Could not forward request finished callback - request listener is null");
    });
    on("onRequestConsentFailed", [](FitchwellSdkFacade& facade, const JavaArgs& args) {
        facade.ForwardResultFailure(&FitchwellSdkFacade::requestListener, IntArgument(args, 0), StringArgument(args, 1),
                                    "Could not forward request failed callback - request listener is null");
    });
    on("onManageConsentFinished", [](FitchwellSdkFacade& facade, const JavaArgs& args) {
        facade.ForwardResult(&FitchwellSdkFacade::manageListener, BoolArgument(args, 0),
                             "Could not forward manage consent finished callback - manage listener is null");
    });
    on("onManageConsentFailed", [](FitchwellSdkFacade& facade, const JavaArgs& args) {
        facade.ForwardResultFailure(&FitchwellSdkFacade::manageListener, IntArgument(args, 0), StringArgument(args, 1),
                                    "Could not forward manage consent failed callback - manage listener is null");
    });
}

// The facade is locked again when the task runs, since it may have died in between; the task then
// does nothing. An exception from Invoke is logged and stops here, so it does not travel on into
// the proxy's callback.
void FitchwellSdkFacade::OnMainThread(std::function<void(FitchwellSdkFacade&)> forward) {
    std::weak_ptr<FitchwellSdkFacade> weak = weak_from_this();
    try {
        Core::ThreadDispatcher::Invoke([weak, forward = std::move(forward)] {
            if (auto self = weak.lock()) forward(*self);
        });
    } catch (const std::exception& error) {
        Engine::Log::Error("[FitchwellSdk] A consent callback could not reach the main thread: {}", error.what());
    }
}

void FitchwellSdkFacade::ForwardLoaded() {
    // The locked pointer keeps the listener alive until its method returns.
    if (auto listener = loadListener.lock()) {
        listener->OnConsentLoaded();
    } else {
        Engine::Log::Warning("Could not forward load callback - load listener is null");
    }
}

void FitchwellSdkFacade::ForwardLoadFailure(int32_t code, const std::string& message) {
    if (auto listener = loadListener.lock()) {
        listener->OnFailure(code, message);
    } else {
        Engine::Log::Warning("Could not forward load failure callback - load listener is null");
    }
}

// The member pointer names the slot, which is read only now, at delivery. The answer therefore
// goes to the listener set last, even if an earlier request caused it.
void FitchwellSdkFacade::ForwardResult(std::weak_ptr<API::IConsentResultListener> FitchwellSdkFacade::*listener, bool consentGiven,
                                       std::string_view missingWarning) {
    if (auto alive = (this->*listener).lock()) {
        alive->OnConsentFinished(consentGiven);
    } else {
        Engine::Log::Warning(missingWarning);
    }
}

// Serves both the failures Java reports, with the library's code, and those found on this side,
// with BridgeFailureCode.
void FitchwellSdkFacade::ForwardResultFailure(std::weak_ptr<API::IConsentResultListener> FitchwellSdkFacade::*listener, int32_t code,
                                              const std::string& message, std::string_view missingWarning) {
    if (auto alive = (this->*listener).lock()) {
        alive->OnFailure(code, message);
    } else {
        Engine::Log::Warning(missingWarning);
    }
}

void FitchwellSdkFacade::Setup(bool underAgeOfConsent) {
    Engine::Platform::JavaClass player{std::string(Utils::EnginePlayerClassName)};
    const JavaResult current = player.GetStatic(Utils::EngineActivityName);
    // A failed read also clears the activity of an earlier Setup, so later calls report a missing
    // activity and do not use the old one.
    activity = current.Ok() ? current.Object() : JavaObject();
    if (!current.Ok()) Engine::Log::Error("[FitchwellSdk] Could not read the current activity: {}", current.Error());
    // Called even when no activity was found, since setup takes only the age flag.
    const JavaResult setup = fitchwellSdkWrapper.CallStatic("setup", {JavaValue(underAgeOfConsent)});
    if (!setup.Ok()) Engine::Log::Error("[FitchwellSdk] setup failed: {}", setup.Error());
}

// Both a missing activity and a failed Java call end in one onFailure call and false. True says
// only that the call went through; the answer itself comes later or from another thread through
// the proxy. onFailure runs before this method returns, so the callers' lambdas can capture this.
bool FitchwellSdkFacade::CallWithActivity(std::string_view method, std::string_view noActivityError,
                                          std::function<void(const std::string&)> onFailure) {
    if (!activity) {
        Engine::Log::Error(noActivityError);
        onFailure(std::string(noActivityError));
        return false;
    }
    const JavaResult result = fitchwellSdkWrapper.CallStatic(method, {JavaValue(activity), JavaValue(JavaObject(proxy))});
    if (!result.Ok()) {
        Engine::Log::Error("[FitchwellSdk] {} failed: {}", method, result.Error());
        onFailure(result.Error());
        return false;
    }
    return true;
}

void FitchwellSdkFacade::LoadConsent(std::weak_ptr<API::IConsentLoadListener> listener) {
    // Stored before the call, because Java may answer from another thread before CallStatic
    // returns, and the failure path reads the slot too.
    loadListener = std::move(listener);
    CallWithActivity("loadConsent", "Could not load consent - activity is null", [this](const std::string& error) {
        // The task takes a copy of the error and gets the facade from OnMainThread; a captured
        // this could be gone by the time it runs.
        OnMainThread([error](FitchwellSdkFacade& facade) { facade.ForwardLoadFailure(BridgeFailureCode, error); });
    });
}

// Without an activity, for example, the listener gets OnFailure(-1, "Could not request consent -
// activity is null") by way of the main thread.
void FitchwellSdkFacade::RequestConsentIfRequired(std::weak_ptr<API::IConsentResultListener> listener) {
    requestListener = std::move(listener);
    CallWithActivity("requestConsentIfRequired", "Could not request consent - activity is null", [this](const std::string& error) {
        OnMainThread([error](FitchwellSdkFacade& facade) {
            facade.ForwardResultFailure(&FitchwellSdkFacade::requestListener, BridgeFailureCode, error,
                                        "Could not forward request failed callback - request listener is null");
        });
    });
}

// The separate slot means that opening the manage form leaves the listener of a pending request in
// place.
void FitchwellSdkFacade::ManageConsent(std::weak_ptr<API::IConsentResultListener> listener) {
    manageListener = std::move(listener);
    CallWithActivity("manageConsent", "Could not manage consent - activity is null", [this](const std::string& error) {
        OnMainThread([error](FitchwellSdkFacade& facade) {
            facade.ForwardResultFailure(&FitchwellSdkFacade::manageListener, BridgeFailureCode, error,
                                        "Could not forward manage consent failed callback - manage listener is null");
        });
    });
}

bool FitchwellSdkFacade::GetConsentValue() {
    // Before Setup there is no activity to ask: no consent.
    if (!activity) return false;
    const JavaResult result = fitchwellSdkWrapper.CallStatic("getConsentValue", {JavaValue(activity)});
    // A failed call and a value that is not a bool both end as null here and so as no consent.
    const bool* value = result.Ok() ? result.Value().TryGet<bool>() : nullptr;
    return value != nullptr && *value;
}

void FitchwellSdkFacade::SetTestDeviceGeography(int32_t geography) {
    if (!activity) {
        Engine::Log::Error("Could not set test device geography - activity is null");
        return;
    }
    (void)fitchwellSdkWrapper.CallStatic("setTestDeviceGeography", {JavaValue(activity), JavaValue(geography)});
}

// The identifiers "a1" and "b2" cross as "a1,b2", so an identifier must not contain a comma
// itself.
void FitchwellSdkFacade::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) {
    if (!activity) {
        Engine::Log::Error("Could not set test device advertising identifiers - activity is null");
        return;
    }
    // The bridge carries no string arrays: the identifiers cross as one comma-separated text.
    (void)fitchwellSdkWrapper.CallStatic("setTestDeviceAdvertisingIdentifiers", {JavaValue(activity), JavaValue(Joined(identifiers))});
}

API::PrivacyOptionsRequirementStatus FitchwellSdkFacade::GetPrivacyOptionsRequirementStatus() {
    if (!activity) {
        Engine::Log::Error("Could not get privacy options requirement status - activity is null");
        return API::PrivacyOptionsRequirementStatus::Unknown;
    }
    const JavaResult result = fitchwellSdkWrapper.CallStatic("getPrivacyOptionsRequirementStatus", {JavaValue(activity)});
    const int32_t* value = result.Ok() ? result.Value().TryGet<int32_t>() : nullptr;
    // The int is cast without translation, so the enum's numbers must agree with the Java side: 2
    // becomes Required. A failed call or a value that is not an int gives Unknown.
    return value != nullptr ? static_cast<API::PrivacyOptionsRequirementStatus>(*value) : API::PrivacyOptionsRequirementStatus::Unknown;
}

API::ConsentStatus FitchwellSdkFacade::GetConsentStatus() {
    if (!activity) {
        Engine::Log::Error("Could not get consent status - activity is null");
        return API::ConsentStatus::Unknown;
    }
    const JavaResult result = fitchwellSdkWrapper.CallStatic("getConsentStatus", {JavaValue(activity)});
    const int32_t* value = result.Ok() ? result.Value().TryGet<int32_t>() : nullptr;
    // Cast the same way, so a 3 from Java becomes Obtained; renumbering the enum would change what
    // callers see.
    return value != nullptr ? static_cast<API::ConsentStatus>(*value) : API::ConsentStatus::Unknown;
}

std::string FitchwellSdkFacade::GetEncodedTCString() {
    if (!activity) {
        Engine::Log::Error("Could not get consent string - activity is null");
        return "";
    }
    const JavaResult result = fitchwellSdkWrapper.CallStatic("getEncodedTCString", {JavaValue(activity)});
    const std::string* value = result.Ok() ? result.Value().TryGet<std::string>() : nullptr;
    // An empty text can mean a failed call as well as an empty string from Java; callers cannot
    // tell the two apart.
    return value != nullptr ? *value : std::string();
}

API::ConsentMode FitchwellSdkFacade::GetConsentMode() {
    if (!activity) {
        Engine::Log::Error("Could not get consent mode - activity is null");
        return {};
    }
    const JavaResult result = fitchwellSdkWrapper.CallStatic("getConsentMode", {JavaValue(activity)});
    // The walk over the Java map takes many bridge calls. An exception at one of them drops the
    // flags read so far and gives all false, never a half-read mode.
    try {
        const JavaObject map = result.Object();
        if (!map) return {};
        // ParseJMapToDictionary: every entry's key and intValue(), 1 meaning granted.
        std::map<std::string, bool, std::less<>> flags;
        const JavaObject iterator = map->Call("entrySet").Object()->Call("iterator").Object();
        while (iterator->Call("hasNext").Bool()) {
            const JavaObject entry = iterator->Call("next").Object();
            const std::string key = entry->Call("getKey").String();
            flags[key] = entry->Call("getValue").Object()->Call("intValue").Int() == 1;
        }
        // A key absent from the map counts as not granted: a map with only analyticsStorage=1 and
        // adStorage=0 gives ConsentMode(true, false, false, false).
        auto flag = [&](std::string_view key) {
            // The map's std::less<> comparator is what lets find take a string_view without
            // building a string.
            const auto found = flags.find(key);
            return found != flags.end() && found->second;
        };
        return API::ConsentMode(flag("analyticsStorage"), flag("adStorage"), flag("adUserData"), flag("adPersonalization"));
    } catch (const std::exception& error) {
        Engine::Log::Error("[FitchwellSdk] getConsentMode failed: {}", error.what());
        return {};
    }
}

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android
