#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/RoutineHandle.h"
#include "foundation/time/TimeOutError.h"
#include "foundation/time/TimeOutListener.h"

namespace Velmora::Core {

// A restartable time-out named by an id, reported once per start to its listener. It runs as a
// routine on a host component (so it stops with the host) and counts the master time source's
// game time: it stands still while the game clock is paused, which is what a purchase check
// waiting on the game wants. A listener that has gone away is never called. Main thread.
class TimeOut {
public:
    explicit TimeOut(std::string id_) : id(std::move(id_)) {}
    TimeOut(const TimeOut&) = delete;
    TimeOut& operator=(const TimeOut&) = delete;
    ~TimeOut() { StopTimeOut(); }

    void SetComponent(Engine::Component* host) { component = host; }
    // A component listener is held weakly through its Ref, a shared one through a weak_ptr.
    template <class T>
        requires std::derived_from<T, Engine::Component> && std::derived_from<T, TimeOutListener>
    void SetTimeOutListener(T* target) {
        Engine::Ref<T> ref(target);
        listener = [ref]() -> TimeOutListener* { return ref.Get(); };
    }
    void SetTimeOutListener(const std::shared_ptr<TimeOutListener>& target) {
        std::weak_ptr<TimeOutListener> weak = target;
        listener = [weak]() -> TimeOutListener* { return weak.lock().get(); };
    }
    void SetTimeOutSeconds(float seconds) { timeoutSeconds = seconds; }

    // Restarts from zero. Throws TimeOutError without a host component.
    void StartTimeOut();
    // The handle stays recorded; a later start replaces it.
    void StopTimeOut();

    bool IsRunning() const { return timeoutRoutine.IsRunning(); }

private:
    void Fire();

    float timeoutSeconds = 30.0f;
    std::string id;
    Engine::Ref<Engine::Component> component;
    std::function<TimeOutListener*()> listener;
    Engine::RoutineHandle timeoutRoutine;
    // Lets a routine outliving this object find out that it must not touch it.
    std::shared_ptr<TimeOut*> self = std::make_shared<TimeOut*>(this);
};

}  // namespace Velmora::Core
