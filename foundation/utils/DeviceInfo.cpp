/*
 * Finds the user's language from the Java locale on Android and from the environment elsewhere.
 * The internal methods return the name as the platform spells it or the caller's fallback;
 * GetSystemLanguage supplies "en" as that fallback and unifies the separators.
 */
#include "foundation/utils/DeviceInfo.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Application.h"
#include "platform/java/JavaClass.h"

namespace Velmora::Core {

namespace {

std::string DesktopLanguage(const std::string& fallbackLanguage) {
    const char* lang = std::getenv("LANG");
    // A std::string must not be built from a null pointer, which getenv returns for an unset
    // variable.
    std::string value = lang != nullptr ? lang : "";
    // "de_DE.UTF-8@euro" names the language de_DE.
    value = value.substr(0, value.find_first_of(".@"));
    // Tested after the cut, so "C.UTF-8" counts as "C" and also gives the fallback.
    if (value.empty() || value == "C" || value == "POSIX") return fallbackLanguage;
    return value;
}

}  // namespace

std::string DeviceInfo::GetSystemLanguage() {
    std::string language = GetSystemLanguageInternal("en");
    // Turns the desktop form "de_DE" into "de-DE"; Android tags already use "-".
    std::replace(language.begin(), language.end(), '_', '-');
    return language;
}

std::string DeviceInfo::GetSystemLanguageInternal(const std::string& fallbackLanguage) {
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) return GetSystemLanguageAndroidInternal(fallbackLanguage);
    return DesktopLanguage(fallbackLanguage);
}

std::string DeviceInfo::GetSystemLanguageAndroidInternal(const std::string& fallbackLanguage) {
    // The handles release their Java objects when they go, on every path out.
    const Engine::Platform::JavaClass localeClass("java.util.Locale");
    const Engine::Platform::JavaObject locale = localeClass.CallStatic("getDefault").Object();
    if (!locale) return fallbackLanguage;
    const std::string tag = locale->Call("toLanguageTag").String();
    return tag.empty() ? fallbackLanguage : tag;
}

}  // namespace Velmora::Core
