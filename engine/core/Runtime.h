#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeOptions.h"
#include "engine/events/CallbackHandle.h"
#include "engine/events/CallbackRegistry.h"
#include "engine/input/Input.h"
#include "engine/threads/MainThreadLink.h"
#include "engine/time/Time.h"

namespace Engine {

class Object;
class SceneManager;
class TaskScheduler;

// The running engine: one per process (tests make one per test). It owns the scenes and runs
// the frame loop: scene changes, input, starts, fixed steps, updates, continuations, late
// updates, end of frame (destroys), drawing. Everything here is main-thread only except Post
// and GetMainThreadLink.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool HasCurrent();

    // Start-up hooks run in ascending order (ties in registration order) before the first scene.
    void AddStartupHook(int order, std::string name, std::function<void()> hook);
    // Runs the start-up hooks, then builds the first scene at once.
    void Boot(const std::string& firstScene);
    bool IsBooted() const { return booted; }

    // One frame, timed by the clock.
    void Step();
    // Relays focus and pause changes to every component.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    // Calls every component's quit hook, then raises the quitting notification. Runs once.
    void Quit();
    bool QuitRequested() const { return app.quitRequested; }

    // Runs the hook at that point of every frame, by ascending order, until the handle goes.
    CallbackHandle AddFrameHook(FramePhase phase, int order, std::function<void()> hook);

    // Work for the main thread from any thread; runs in this or the next frame's continuations.
    // The link is open as long as the runtime exists.
    void Post(std::function<void()> work) { static_cast<void>(mainThreadLink->Post(std::move(work))); }
    // Any thread: the door that other threads keep so that work finishing after the runtime has
    // ended is refused instead of reaching it.
    const std::shared_ptr<MainThreadLink<>>& GetMainThreadLink() const { return mainThreadLink; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    Input& GetInput() { return input; }
    TimeState& GetTimeState() { return time; }
    ApplicationState& GetApplicationState() { return app; }
    SceneManager& GetSceneManager() { return *sceneManager; }
    IClock& Clock() { return *clock; }

    // Engine services that live as long as this runtime (the physics world, the audio mixer):
    // made on first use as T(Runtime&), destroyed after every scene is gone, newest first.
    template <class T>
    T& GetService() {
        if (T* found = FindService<T>()) return *found;
        auto created = std::make_shared<T>(*this);
        T& service = *created;
        AddService(ServiceIndex<T>(), std::move(created));
        return service;
    }
    template <class T>
    T* FindService() const {
        const std::size_t index = ServiceIndex<T>();
        return index < serviceSlots.size() ? static_cast<T*>(serviceSlots[index]) : nullptr;
    }

private:
    friend class Component;
    friend class Object;
    friend class SceneManager;

    // Lifecycle plumbing for Object, Component and SceneManager.
    void OnComponentAttached(Component& component);
    void ActivateTree(Object& object);
    void DeactivateTree(Object& object);
    void SetComponentEnabled(Component& component, bool enabled);
    void QueueDestroy(Object& object);
    void QueueDestroy(Component& component);
    // Objects built inside a batch (a scene or a template copy) wake together when it ends.
    void BeginBatch();
    void EndBatch();
    // Destroys at once with hooks (scene unload, shutdown).
    void DestroyNow(Object& object);
    // Calls a hook, logging anything it throws.
    void Guard(const char* hookName, Component& component, void (Component::*hook)());

    // Each service type gets a small number the first time it is asked for, so a lookup is
    // one index into serviceSlots.
    static std::size_t NextServiceIndex();
    template <class T>
    static std::size_t ServiceIndex() {
        static const std::size_t index = NextServiceIndex();
        return index;
    }
    void AddService(std::size_t index, std::shared_ptr<void> service);
    struct OwnedService {
        std::size_t index;
        std::shared_ptr<void> instance;
    };

    struct StartupHook {
        int order;
        std::string name;
        std::function<void()> hook;
    };

    void ActivateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyComponentNow(Component& component);
    void RunStarts();
    void RunPhase(UpdatePhase phase, void (Component::*hook)(), const char* hookName);
    void RunHooks(FramePhase phase);
    void CompactActive();
    void ProcessDestroys();
    void ForEachComponent(const std::function<void(Component&)>& visit);

    std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<IClock> clock;
    double lastClockTime = 0.0;
    TimeState time;
    ApplicationState app;
    Input input;
    std::shared_ptr<MainThreadLink<>> mainThreadLink = std::make_shared<MainThreadLink<>>();
    std::unique_ptr<SceneManager> sceneManager;
    std::unique_ptr<TaskScheduler> taskScheduler;
    std::vector<StartupHook> startupHooks;
    std::array<CallbackRegistry<void()>, FramePhaseCount> frameHooks;
    // Reused every phase so the per-frame path does not allocate.
    CallbackRegistry<void()>::Snapshot dueHooks;
    bool booted = false;

    std::vector<Component*> active;
    // Per update phase, where in `active` the components whose type has that hook are, in order.
    std::array<std::vector<uint32_t>, UpdatePhaseCount> phaseLists;
    bool activeNeedsSort = false;
    int activeHoles = 0;
    std::vector<Ref<Component>> pendingStarts;
    // The children a tree (de)activation walks, each level's run at the end, kept so that taking a
    // pooled object out or putting it back allocates nothing.
    std::vector<Transform*> treeWalk;
    int batchDepth = 0;
    std::vector<Ref<Component>> batchPending;
    std::vector<Ref<Object>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    uint64_t nextSequence = 1;
    // Owned in creation order, so they go newest first; serviceSlots only finds them.
    std::vector<OwnedService> services;
    std::vector<void*> serviceSlots;
};

}  // namespace Engine
