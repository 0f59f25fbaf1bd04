/*
 * Plays the Java side of the consent SDK inside the test process. The constructor registers
 * handlers that read the script fields when a call arrives, so a test can set the fields after
 * construction, as long as it does so before the call they should affect. Answers that go to a
 * callback pass through Reply, which picks the route of delivery; queries return their value
 * directly. Delayed answers wait in a queue that a frame hook drains through Tick. The destructor
 * joins the worker threads before it takes the hook and the registered classes away.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "appflow/fitchwellsdkwrapper/platforms/android/Utils.h"
#include "engine/core/Runtime.h"
#include "platform/java/FakeJavaClass.h"
#include "platform/java/JavaBridge.h"
#include "platform/java/JavaProxy.h"

namespace Velmora::Testing {

// The Android consent library as a test scripts it: the Java class FitchwellWrapper and the
// engine's player activity, registered with the Java bridge. Status, consent value, consent-mode
// map and failures are set by the test; callbacks reach the game's proxy at once, after a number
// of frames, or from a worker thread. Needs a runtime presenting the Android platform.
class FakeConsentLibrary {
public:
    // With FromWorkerThread each reply gets a thread of its own, so two replies can arrive in
    // either order.
    enum class Answer { AtOnce, AfterFrames, FromWorkerThread };
    using Wrapper = SDK::FitchwellSdkWrapper::Platforms::Android::Utils;

    FakeConsentLibrary() {
        player->SetField(std::string(Wrapper::EngineActivityName), Engine::Platform::JavaValue(Engine::Platform::JavaObject(activity)));
        Engine::Platform::JavaBridge::RegisterFakeClass(std::string(Wrapper::EnginePlayerClassName), player);
        Engine::Platform::JavaBridge::RegisterFakeClass(std::string(Wrapper::FitchwellSDKWrapperClassName), wrapper);
        using Engine::Platform::JavaArgs;
        using Engine::Platform::JavaValue;
        wrapper->On("setup", [](const JavaArgs&) { return JavaValue(); });
        wrapper->On("loadConsent", [this](const JavaArgs& args) {
            if (loadFails) {
                // Code 3 here and code 7 for a failed show let a test tell from the listener's
                // output which of the two calls failed.
                Reply(args, "onConsentDialogFailed", {JavaValue(int32_t{3}), JavaValue("load failed")});
            } else {
                Reply(args, "onConsentDialogLoaded", {});
            }
            return JavaValue();
        });
        wrapper->On("requestConsentIfRequired", [this](const JavaArgs& args) {
            // Counted before the outcome is chosen, so a form that fails to show counts too. Forms
            // opened through manageConsent are not counted.
            ++formsShown;
            if (showFails) {
                Reply(args, "onRequestConsentFailed", {JavaValue(int32_t{7}), JavaValue("show failed")});
            } else {
                Reply(args, "onRequestConsentFinished", {JavaValue(consentValue)});
            }
            return JavaValue();
        });
        wrapper->On("manageConsent", [this](const JavaArgs& args) {
            Reply(args, "onManageConsentFinished", {JavaValue(consentValue)});
            return JavaValue();
        });
        wrapper->On("getConsentStatus", [this](const JavaArgs&) { return JavaValue(status); });
        wrapper->On("getConsentValue", [this](const JavaArgs&) { return JavaValue(consentValue); });
        // Builds a new map for each query, because the set inside hands out a single iterator and
        // so can be walked only once.
        wrapper->On("getConsentMode", [this](const JavaArgs&) { return JavaValue(Engine::Platform::JavaObject(MakeMap())); });
        frameHook = Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::Update, 0, [this] { Tick(); });
    }
    FakeConsentLibrary(const FakeConsentLibrary&) = delete;
    FakeConsentLibrary& operator=(const FakeConsentLibrary&) = delete;
    ~FakeConsentLibrary() {
        // Destroying a std::thread that is still joinable ends the program. Joining first also
        // lets late callbacks finish while the fake classes are still registered.
        for (std::thread& worker : workers) worker.join();
        // The hook's lambda holds this, so it must not outlive the object. The check covers a
        // runtime that has already ended.
        if (Engine::Runtime::HasCurrent()) Engine::Runtime::Current().RemoveFrameHook(frameHook);
        Engine::Platform::JavaBridge::ClearFakeClasses();
    }

    // The script.
    Answer answer = Answer::AtOnce;
    // Read when a reply is queued, so a later change does not affect replies already waiting. Both
    // 0 and 1 deliver at the next Tick.
    int answerAfterFrames = 0;
    bool loadFails = false;
    bool showFails = false;
    bool consentValue = false;
    int32_t status = 0;
    std::map<std::string, int32_t> consentMode;

    int formsShown = 0;

private:
    struct Pending {
        int framesLeft;
        std::function<void()> call;
    };

    // Expects the game's callback proxy as the second argument. With fewer arguments, another type
    // in that place or a null object, nothing is sent and the caller simply gets no answer.
    void Reply(const Engine::Platform::JavaArgs& args, std::string method, Engine::Platform::JavaArgs values) {
        const Engine::Platform::JavaObject* callback = args.size() > 1 ? args[1].TryGet<Engine::Platform::JavaObject>() : nullptr;
        if (callback == nullptr || !*callback) return;
        // The lambda owns copies of the target, method name and values, because it may run frames
        // later or on another thread, after the Java call and its arguments are gone.
        auto call = [target = *callback, method = std::move(method), values = std::move(values)] { (void)target->Call(method, values); };
        switch (answer) {
            case Answer::AtOnce: call(); return;
            case Answer::AfterFrames: pending.push_back({answerAfterFrames, call}); return;
            case Answer::FromWorkerThread: workers.emplace_back(call); return;
        }
    }

    void Tick() {
        // Due replies are moved out of the queue before any of them runs. A callback may call the
        // library again, and the new reply would be pushed onto pending and invalidate the
        // iterator of the loop.
        std::vector<Pending> due;
        for (auto it = pending.begin(); it != pending.end();) {
            // A reply queued with 3 goes to 2, 1 and 0, and is delivered in the third Tick.
            if (--it->framesLeft <= 0) {
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        for (Pending& call : due) call.call();
    }

    // A java.util.Map of consent-mode flags, reached through entrySet().iterator().
    std::shared_ptr<Engine::Platform::JavaProxy> MakeMap() const {
        using Engine::Platform::JavaArgs;
        using Engine::Platform::JavaObject;
        using Engine::Platform::JavaProxy;
        using Engine::Platform::JavaValue;
        auto entries = std::make_shared<std::vector<JavaObject>>();
        for (const auto& [key, value] : consentMode) {
            auto boxed = JavaProxy::Create("java.lang.Integer");
            // Java collections hold objects, not primitives, so the flag sits in an Integer whose
            // intValue the reader has to call.
            boxed->On("intValue", [value](const JavaArgs&) { return JavaValue(value); });
            auto entry = JavaProxy::Create("java.util.Map$Entry");
            entry->On("getKey", [key](const JavaArgs&) { return JavaValue(key); });
            entry->On("getValue", [boxed](const JavaArgs&) { return JavaValue(JavaObject(boxed)); });
            entries->push_back(JavaObject(entry));
        }
        auto iterator = JavaProxy::Create("java.util.Iterator");
        // Shared by the hasNext and next handlers: each lambda copies the pointer, so both see the
        // same position after this function has returned.
        auto position = std::make_shared<std::size_t>(0);
        iterator->On("hasNext", [entries, position](const JavaArgs&) { return JavaValue(*position < entries->size()); });
        iterator->On("next", [entries, position](const JavaArgs&) { return JavaValue((*entries)[(*position)++]); });
        auto set = JavaProxy::Create("java.util.Set");
        set->On("iterator", [iterator](const JavaArgs&) { return JavaValue(JavaObject(iterator)); });
        auto map = JavaProxy::Create("java.util.HashMap");
        map->On("entrySet", [set](const JavaArgs&) { return JavaValue(JavaObject(set)); });
        return map;
    }

    std::shared_ptr<Engine::Platform::JavaProxy> activity = Engine::Platform::JavaProxy::Create("android.app.Activity");
    std::shared_ptr<Engine::Platform::FakeJavaClass> player =
        std::make_shared<Engine::Platform::FakeJavaClass>(std::string(Wrapper::EnginePlayerClassName));
    std::shared_ptr<Engine::Platform::FakeJavaClass> wrapper =
        std::make_shared<Engine::Platform::FakeJavaClass>(std::string(Wrapper::FitchwellSDKWrapperClassName));
    std::vector<Pending> pending;
    std::vector<std::thread> workers;
    int frameHook = 0;
};

}  // namespace Velmora::Testing
