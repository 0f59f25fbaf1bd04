#pragma once

#include <string>

#include "engine/content/ContentLoader.h"

namespace Velmora::Appsflyer {

// The keys and ids the attribution client is started with, from "attribution/attribution.json".
// They are secrets of the app: nothing may log or store them.
struct AppsflyerSettings {
    static constexpr const char* File = "attribution/attribution.json";

    std::string devKey;
    std::string androidPublicKey;
    std::string iOSAppId;
    std::string androidAppId;

    // Throws the content error naming the file and the field when one is missing or not a text.
    static AppsflyerSettings Load(Engine::ContentLoader& loader);
};

}  // namespace Velmora::Appsflyer
