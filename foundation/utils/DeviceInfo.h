#pragma once

#include <string>

namespace Velmora::Core {

// The device's language as a tag with "-" separators ("en-GB"). On Android it is the
// default locale's tag through the Java bridge (a Java error reaches the caller); on the
// desktop it comes from LANG, where "C", "POSIX" or nothing gives the fallback.
class DeviceInfo {
public:
    static std::string GetSystemLanguage();
    static std::string GetSystemLanguageInternal(const std::string& fallbackLanguage);
    static std::string GetSystemLanguageAndroidInternal(const std::string& fallbackLanguage);
};

}  // namespace Velmora::Core
