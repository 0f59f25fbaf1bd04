#pragma once

namespace Engine::Platform {

// The method names by which the attribution client calls its receiver, each with one text.
struct AttributionCallbackNames {
    static constexpr const char* ConversionDataSuccess = "onConversionDataSuccess";
    static constexpr const char* ConversionDataFail = "onConversionDataFail";
    static constexpr const char* AppOpenAttribution = "onAppOpenAttribution";
    static constexpr const char* AppOpenAttributionFailure = "onAppOpenAttributionFailure";
    static constexpr const char* ValidateReceiptSuccess = "didFinishValidateReceipt";
    static constexpr const char* ValidateReceiptError = "didFinishValidateReceiptWithError";
};

}  // namespace Engine::Platform
