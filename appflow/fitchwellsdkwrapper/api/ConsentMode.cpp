/*
 * Turns the four consent flags into text, in a long labelled form and a compact one.
 */
#include "appflow/fitchwellsdkwrapper/api/ConsentMode.h"

#include <fmt/format.h>

namespace Velmora::SDK::FitchwellSdkWrapper::API {

namespace {
const char* TrueFalse(bool flag) { return flag ? "True" : "False"; }
char Digit(bool flag) { return flag ? '1' : '0'; }
}  // namespace

std::string ConsentMode::ToString() const {
    return fmt::format("[\n\tanalyticsStorage: {0},\n\tadStorage: {1},\n\tadUserData: {2},\n\tadPersonalization: {3}\n]",
                       TrueFalse(AnalyticsStorage), TrueFalse(AdStorage), TrueFalse(AdUserData), TrueFalse(AdPersonalization));
}

// The braces pick std::string's character-list constructor, so the result is always four
// characters: with only AnalyticsStorage set it is "1000".
std::string ConsentMode::ToStringCompact() const {
    return {Digit(AnalyticsStorage), Digit(AdStorage), Digit(AdUserData), Digit(AdPersonalization)};
}

}  // namespace Velmora::SDK::FitchwellSdkWrapper::API
