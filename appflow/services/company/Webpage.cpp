/*
 * Keeps one native web page for the whole process and shows addresses in it. OpenWebPage makes the
 * page when there is no handle yet, subscribes its deletion to the application's quitting event,
 * and then hands the address to the library. The handle is the shared state: zero means no page,
 * and both the quit handler and the static-state reset put it back to zero, so a later open can
 * make a new one.
 */
#include "appflow/services/company/Webpage.h"

#include <atomic>

#include "engine/core/Application.h"
#include "engine/events/SubscriberKey.h"
#include "foundation/startup/StaticStateRegistry.h"
#include "platform/libraries/VlPrimeFunctions.h"

namespace Velmora::Services {

namespace {

using Engine::Platform::VlPrimeFunctions;

std::atomic<int64_t> nativeWebpage{0};

// Only the address of this variable matters: it gives the quit subscription a key of its own.
int QuitKeyTag;
Engine::SubscriberKey QuitKey() { return Engine::SubscriberKey::Of(&QuitKeyTag); }

// A page made by a runtime that ended without quitting (a test) is deleted with it.
const bool resetRegistered = (Core::Internal::StaticStateRegistry::Add([] {
                                  // After a normal quit the handle is already zero, so the page is
                                  // not deleted a second time.
                                  if (nativeWebpage.load() == 0) return;
                                  if (auto remove = VlPrimeFunctions::Instance().webpageDeleteInstance.Get()) remove(nativeWebpage.load());
                                  nativeWebpage.store(0);
                              }),
                              true);

}  // namespace

int64_t Webpage::NativeWebpage() { return nativeWebpage.load(); }

void Webpage::OpenWebPage(const std::string& address, bool useCache, const std::vector<std::string>& urlComponents) {
    (void)resetRegistered;
    VlPrimeFunctions& native = VlPrimeFunctions::Instance();
    if (nativeWebpage.load() == 0) {
        if (auto create = native.webpageCreateInstance.Get()) {
            nativeWebpage.store(create());
            Engine::Application::Quitting().Subscribe(QuitKey(), [] { WebpageDestructor(); });
        }
    }
    auto show = native.webpageShow.Get();
    if (show == nullptr) return;
    // The strings stay ours; the array ends with NULL as the library expects.
    std::vector<const char*> components;
    components.reserve(urlComponents.size() + 1);
    for (const std::string& component : urlComponents) components.push_back(component.c_str());
    components.push_back(nullptr);
    // The count leaves out the closing NULL: two components give an array of three pointers and a
    // count of 2. An empty list still passes a valid array holding just the NULL.
    show(nativeWebpage.load(), address.c_str(), useCache ? 1 : 0, components.data(), static_cast<int32_t>(urlComponents.size()));
}

void Webpage::WebpageDestructor() {
    // Taking the handle and clearing it in one step means a repeated call finds zero and returns.
    const int64_t page = nativeWebpage.exchange(0);
    if (page == 0) return;
    if (auto remove = VlPrimeFunctions::Instance().webpageDeleteInstance.Get()) remove(page);
}

}  // namespace Velmora::Services
