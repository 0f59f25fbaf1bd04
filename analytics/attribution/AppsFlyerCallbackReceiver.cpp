/*
 * Receives six answers from the attribution client by message name and passes each one on. The
 * first receiver built registers the handlers with the engine's message table, tying a name from
 * AttributionCallbackNames to a member function. When a message arrives, its handler logs the text
 * through AppsFlyerLogger, successes as information and failures as errors, and then calls the
 * matching method of callbackDelegate. The text is handed over as it came, unparsed.
 */
#include "analytics/attribution/AppsFlyerCallbackReceiver.h"

#include "analytics/attribution/AppsFlyerLogger.h"
#include "engine/messaging/MessageTable.h"
#include "platform/attribution/AttributionCallbackNames.h"

namespace QV_AppsFlyer {

namespace {

using Names = Engine::Platform::AttributionCallbackNames;
constexpr const char* TextArgument = "System.String";

// Ties names to member functions, so renaming a handler here leaves the message name as it is. The
// handlers take their one text by value, in line with the std::string given to Register.
void RegisterMessages() {
    using R = AppsFlyerCallbackReceiver;
    Engine::MessageTable::Register<R, std::string>(Names::ConversionDataSuccess, TextArgument, &R::onConversionDataSuccess);
    Engine::MessageTable::Register<R, std::string>(Names::ConversionDataFail, TextArgument, &R::onConversionDataFail);
    Engine::MessageTable::Register<R, std::string>(Names::AppOpenAttribution, TextArgument, &R::onAppOpenAttribution);
    Engine::MessageTable::Register<R, std::string>(Names::AppOpenAttributionFailure, TextArgument, &R::onAppOpenAttributionFailure);
    Engine::MessageTable::Register<R, std::string>(Names::ValidateReceiptSuccess, TextArgument, &R::didFinishValidateReceipt);
    Engine::MessageTable::Register<R, std::string>(Names::ValidateReceiptError, TextArgument, &R::didFinishValidateReceiptWithError);
}

}  // namespace

AppsFlyerCallbackReceiver::AppsFlyerCallbackReceiver() {
    // A function-local static is initialised once per process, so further receivers do not
    // register the handlers again. The comma expression only turns the void call into a value to
    // store.
    static const bool registered = (RegisterMessages(), true);
    (void)registered;
}

void AppsFlyerCallbackReceiver::onConversionDataSuccess(std::string conversionData) {
    AppsFlyerLogger::Log("onConversionDataSuccess: " + conversionData);
    // lock() gives a shared_ptr that keeps the delegate alive until the call returns. With no
    // delegate set, or one already destroyed, the answer goes no further than the log.
    if (auto delegate = callbackDelegate.lock()) delegate->OnConversionDataSuccess(conversionData);
}

void AppsFlyerCallbackReceiver::onConversionDataFail(std::string error) {
    AppsFlyerLogger::LogError("onConversionDataFailure: " + error);
    if (auto delegate = callbackDelegate.lock()) delegate->OnConversionDataFail(error);
}

void AppsFlyerCallbackReceiver::onAppOpenAttribution(std::string attributionData) {
    AppsFlyerLogger::Log("onAppOpenAttributionSuccess: " + attributionData);
    if (auto delegate = callbackDelegate.lock()) delegate->OnAppOpenAttributionSuccess(attributionData);
}

void AppsFlyerCallbackReceiver::onAppOpenAttributionFailure(std::string error) {
    AppsFlyerLogger::LogError("onAppOpenAttributionFailure: " + error);
    if (auto delegate = callbackDelegate.lock()) delegate->OnAppOpenAttributionFail(error);
}

void AppsFlyerCallbackReceiver::didFinishValidateReceipt(std::string result) {
    AppsFlyerLogger::Log("didFinishValidateReceipt: " + result);
    if (auto delegate = callbackDelegate.lock()) delegate->OnPurchaseValidationSuccess(result);
}

void AppsFlyerCallbackReceiver::didFinishValidateReceiptWithError(std::string error) {
    AppsFlyerLogger::LogError("didFinishValidateReceiptWithError: " + error);
    if (auto delegate = callbackDelegate.lock()) delegate->OnPurchaseValidationFail(error);
}

}  // namespace QV_AppsFlyer
