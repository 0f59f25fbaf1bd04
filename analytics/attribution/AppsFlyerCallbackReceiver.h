#pragma once

#include <memory>
#include <string>

#include "analytics/attribution/AppsFlyerCallbackDelegate.h"
#include "engine/core/Component.h"
#include "engine/util/TypeName.h"

namespace QV_AppsFlyer {

// The component the attribution client calls by method name (AttributionCallbackNames), each
// with one text. Each call is logged and handed to callbackDelegate while that one lives.
class AppsFlyerCallbackReceiver final : public Engine::Component {
public:
    static constexpr std::string_view TypeFullName = "QV_AppsFlyer.AppsFlyerCallbackReceiver";

    AppsFlyerCallbackReceiver();

    void SetCallbackDelegate(std::weak_ptr<AppsFlyerCallbackDelegate> delegate) { callbackDelegate = std::move(delegate); }

    void onConversionDataSuccess(std::string conversionData);
    void onConversionDataFail(std::string error);
    void onAppOpenAttribution(std::string attributionData);
    void onAppOpenAttributionFailure(std::string error);
    void didFinishValidateReceipt(std::string result);
    void didFinishValidateReceiptWithError(std::string error);

private:
    std::weak_ptr<AppsFlyerCallbackDelegate> callbackDelegate;
};

}  // namespace QV_AppsFlyer
