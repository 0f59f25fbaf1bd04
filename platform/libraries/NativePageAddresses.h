#pragma once

#include <map>
#include <string>

namespace Engine {
class ContentLoader;
}

namespace Engine::Platform {

// The addresses our native libraries open for the company and legal pages, by page name
// ("PrivacyPolicy" for vl_displayPrivacyPolicy), from "services/pages.json" in content. Every
// address must be one the browser launcher takes; anything else is a ContentError.
class NativePageAddresses {
public:
    static constexpr const char* ContentFile = "services/pages.json";

    static std::map<std::string, std::string> Load(ContentLoader& content);
};

}  // namespace Engine::Platform
