#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/RealClock.h"

namespace Engine {

namespace {
Runtime* current = nullptr;

// How many components ahead a phase's dispatch asks memory for.
constexpr std::size_t PrefetchDistance = 32;

void LogHookFailure(const char* hookName, const Object& object, std::string_view what) {
    Log::Error("[Engine] {} of a component on \"{}\" threw: {}", hookName, object.Name(), what);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : clock(options.clock ? options.clock : std::make_shared<RealClock>()) {
    if (current != nullptr) throw std::logic_error("Runtime: only one runtime may exist at a time");
    current = this;
    app.platform = options.platform;
    app.persistentDataPath = options.persistentDataPath;
    app.contentPath = options.contentPath;
    lastClockTime = clock->Now();
    sceneManager = std::make_unique<SceneManager>(*this);
    taskScheduler = std::make_unique<TaskScheduler>(*this);
}

Runtime::~Runtime() {
    // Nothing drains from here on.
    mainThreadLink->Close();
    sceneManager->UnloadEverything();
    ProcessDestroys();
    // Routines stopped with their hosts above; what still waits ends here, while the runtime exists.
    taskScheduler.reset();
    sceneManager.reset();
    // A service may still look up the older ones while it goes.
    while (!services.empty()) {
        serviceSlots[services.back().index] = nullptr;
        services.pop_back();
    }
    current = nullptr;
}

std::size_t Runtime::NextServiceIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Runtime::AddService(std::size_t index, std::shared_ptr<void> service) {
    if (index >= serviceSlots.size()) serviceSlots.resize(index + 1, nullptr);
    serviceSlots[index] = service.get();
    services.push_back({index, std::move(service)});
}

Runtime& Runtime::Current() {
    if (current == nullptr) throw std::logic_error("Runtime: no engine runtime exists");
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

void Runtime::AddStartupHook(int order, std::string name, std::function<void()> hook) {
    startupHooks.push_back({order, std::move(name), std::move(hook)});
}

void Runtime::Boot(const std::string& firstScene) {
    if (booted) throw std::logic_error("Runtime::Boot: already booted");
    booted = true;
    app.playing = true;
    std::stable_sort(startupHooks.begin(), startupHooks.end(),
                     [](const StartupHook& a, const StartupHook& b) { return a.order < b.order; });
    for (const StartupHook& hook : startupHooks) {
        Guarded(hook.hook, [&](std::string_view what) { Log::Error("[Engine] Start-up hook \"{}\" threw: {}", hook.name, what); });
    }
    if (!firstScene.empty()) sceneManager->LoadSceneNow(firstScene);
}

void Runtime::Step() {
    const double now = clock->Now();
    const float elapsed = static_cast<float>(std::max(0.0, now - lastClockTime));
    lastClockTime = now;
    time.realtime = now;
    time.unscaledDeltaTime = std::min(elapsed, time.maximumDeltaTime);
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.unscaledTime += time.unscaledDeltaTime;
    time.time += time.deltaTime;
    ++time.frameCount;

    sceneManager->ProcessPending();
    input.BeginFrame();
    RunHooks(FramePhase::Input);
    RunStarts();

    // Fixed steps catch up with scaled time; the cap on the frame's delta bounds their number.
    const float frameDelta = time.deltaTime;
    while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-9) {
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        RunPhase(UpdatePhase::Fixed, &Component::FixedUpdate, "FixedUpdate");
        RunHooks(FramePhase::FixedUpdate);
        time.inFixedStep = false;
    }
    time.deltaTime = frameDelta;

    RunPhase(UpdatePhase::Normal, &Component::Update, "Update");
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::Continuations);
    mainThreadLink->Drain();
    RunPhase(UpdatePhase::Late, &Component::LateUpdate, "LateUpdate");
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroys();
    RunHooks(FramePhase::Render);
}

void Runtime::SetFocus(bool hasFocus) {
    app.focused = hasFocus;
    ForEachComponent([&](Component& component) {
        Guarded([&] { component.OnApplicationFocus(hasFocus); },
                [&](std::string_view what) { LogHookFailure("OnApplicationFocus", component.GetObject(), what); });
    });
}

void Runtime::SetPaused(bool paused) {
    app.paused = paused;
    ForEachComponent([&](Component& component) {
        Guarded([&] { component.OnApplicationPause(paused); },
                [&](std::string_view what) { LogHookFailure("OnApplicationPause", component.GetObject(), what); });
    });
}

void Runtime::Quit() {
    if (app.quitting) return;
    app.quitting = true;
    ForEachComponent([&](Component& component) { Guard("OnApplicationQuit", component, &Component::OnApplicationQuit); });
    Guarded([&] { app.quittingEvent.Raise(); }, [](std::string_view what) { Log::Error("[Engine] A quitting listener threw: {}", what); });
}

CallbackHandle Runtime::AddFrameHook(FramePhase phase, int order, std::function<void()> hook) {
    return frameHooks[static_cast<std::size_t>(phase)].Add(order, std::move(hook));
}

void Runtime::RunHooks(FramePhase phase) {
    // A snapshot, because a hook may add or remove hooks while it runs; one removed meanwhile is
    // skipped. A nested call (a hook that steps a phase itself) takes an empty list and simply
    // allocates its own.
    CallbackRegistry<void()>::Snapshot due = std::move(dueHooks);
    frameHooks[static_cast<std::size_t>(phase)].TakeSnapshot(due);
    for (const auto& hook : due) {
        if (hook->Removed()) continue;
        Guarded(hook->Callback(), [](std::string_view what) { Log::Error("[Engine] A frame service threw: {}", what); });
    }
    due.clear();
    dueHooks = std::move(due);
}

// Inlined into every phase's dispatch loop, where a call of its own per component costs.
[[gnu::always_inline]] inline void Runtime::Guard(const char* hookName, Component& component, void (Component::*hook)()) {
    Guarded([&] { (component.*hook)(); }, [&](std::string_view what) { LogHookFailure(hookName, component.GetObject(), what); });
}

void Runtime::OnComponentAttached(Component& component) {
    component.sequence = nextSequence++;
    if (batchDepth > 0) {
        batchPending.emplace_back(&component);
        return;
    }
    if (component.GetObject().ActiveInHierarchy()) ActivateComponent(component);
}

void Runtime::BeginBatch() { ++batchDepth; }

void Runtime::EndBatch() {
    if (--batchDepth > 0) return;
    std::vector<Ref<Component>> waking = std::move(batchPending);
    batchPending.clear();
    std::stable_sort(waking.begin(), waking.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        const int orderA = a ? a->ExecutionOrder() : 0;
        const int orderB = b ? b->ExecutionOrder() : 0;
        return orderA < orderB;
    });
    for (const Ref<Component>& component : waking) {
        if (component && component->GetObject().ActiveInHierarchy()) ActivateComponent(*component);
    }
}

void Runtime::ActivateComponent(Component& component) {
    if (component.destroyPending) return;
    if (!component.awoken) {
        component.awoken = true;
        component.order = component.ExecutionOrder();
        Ref<Component> alive(&component);
        Guard("Awake", component, &Component::Awake);
        if (!alive) return;
    }
    if (component.enabled && !component.enableNotified && component.GetObject().ActiveInHierarchy()) EnableComponent(component);
}

void Runtime::EnableComponent(Component& component) {
    component.enableNotified = true;
    component.activeIndex = static_cast<int>(active.size());
    active.push_back(&component);
    activeNeedsSort = true;
    if (!component.started) pendingStarts.emplace_back(&component);
    Guard("OnEnable", component, &Component::OnEnable);
}

void Runtime::DisableComponent(Component& component) {
    if (!component.enableNotified) return;
    component.enableNotified = false;
    if (component.activeIndex >= 0) {
        active[static_cast<std::size_t>(component.activeIndex)] = nullptr;
        component.activeIndex = -1;
        ++activeHoles;
    }
    component.RunStopHooks();
    Guard("OnDisable", component, &Component::OnDisable);
}

void Runtime::SetComponentEnabled(Component& component, bool enabled) {
    if (component.enabled == enabled) return;
    component.enabled = enabled;
    if (component.destroyPending || !component.GetObject().ActiveInHierarchy()) return;
    if (enabled) {
        ActivateComponent(component);
    } else {
        DisableComponent(component);
    }
}

void Runtime::ActivateTree(Object& object) {
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (batchDepth > 0 && !component.awoken) continue;
        ActivateComponent(component);
    }
    // The children as they are now: an enable hook may add or remove some.
    const std::size_t first = treeWalk.size();
    const std::vector<Transform*>& children = object.GetTransform().Children();
    treeWalk.insert(treeWalk.end(), children.begin(), children.end());
    const std::size_t end = treeWalk.size();
    for (std::size_t i = first; i < end; ++i) ActivateTree(treeWalk[i]->GetObject());
    treeWalk.resize(first);
}

void Runtime::DeactivateTree(Object& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) DisableComponent(*object.components[i]);
    const std::size_t first = treeWalk.size();
    const std::vector<Transform*>& children = object.GetTransform().Children();
    treeWalk.insert(treeWalk.end(), children.begin(), children.end());
    const std::size_t end = treeWalk.size();
    for (std::size_t i = first; i < end; ++i) {
        if (treeWalk[i]->GetObject().ActiveSelf()) DeactivateTree(treeWalk[i]->GetObject());
    }
    treeWalk.resize(first);
}

void Runtime::RunStarts() {
    // Starts may enable further components; those start in this same pass.
    while (!pendingStarts.empty()) {
        std::vector<Ref<Component>> starting = std::move(pendingStarts);
        pendingStarts.clear();
        std::stable_sort(starting.begin(), starting.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            const int orderA = a ? a->order : 0;
            const int orderB = b ? b->order : 0;
            return orderA < orderB;
        });
        for (const Ref<Component>& component : starting) {
            if (!component || component->started || !component->enableNotified) continue;
            component->started = true;
            Guard("Start", *component, &Component::Start);
        }
    }
}

void Runtime::CompactActive() {
    if (activeHoles > 0) {
        std::erase(active, nullptr);
        activeHoles = 0;
        activeNeedsSort = true;
    }
    if (activeNeedsSort) {
        // The key is a total order (sequences are unique), so a plain sort keeps it and, unlike a
        // stable sort, takes no buffer.
        std::sort(active.begin(), active.end(), [](const Component* a, const Component* b) {
            return a->order != b->order ? a->order < b->order : a->sequence < b->sequence;
        });
        activeNeedsSort = false;
    }
    for (auto& list : phaseLists) list.clear();
    for (std::size_t i = 0; i < active.size(); ++i) {
        active[i]->activeIndex = static_cast<int>(i);
        for (int phase = 0; phase < UpdatePhaseCount; ++phase) {
            if ((active[i]->updatePhases & (1u << phase)) != 0) phaseLists[static_cast<std::size_t>(phase)].push_back(static_cast<uint32_t>(i));
        }
    }
}

void Runtime::RunPhase(UpdatePhase phase, void (Component::*hook)(), const char* hookName) {
    if (activeHoles > 0 || activeNeedsSort) CompactActive();
    // The list points into `active`: a component disabled during the phase leaves a null there,
    // and one enabled during it joins the lists at the next phase and waits for its Start.
    const auto& list = phaseLists[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(phase)))];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        // Components lie apart on the heap: ask for one a few calls ahead, so that a large scene
        // does not wait on memory at every call.
        if (i + PrefetchDistance < count && list[i + PrefetchDistance] < active.size()) {
            if (const Component* ahead = active[list[i + PrefetchDistance]]) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            }
        }
        Component* component = list[i] < active.size() ? active[list[i]] : nullptr;
        if (component == nullptr || !component->started) continue;
        Guard(hookName, *component, hook);
    }
}

void Runtime::QueueDestroy(Object& object) {
    if (object.destroyPending) return;
    object.MarkDestroyPending();
    destroyObjects.emplace_back(&object);
}

void Runtime::QueueDestroy(Component& component) {
    if (component.destroyPending) return;
    component.destroyPending = true;
    component.GetObject().ComponentsChanged();
    destroyComponents.emplace_back(&component);
}

void Runtime::ProcessDestroys() {
    // OnDestroy may destroy more; keep going until nothing is queued.
    for (int round = 0; round < 64 && (!destroyObjects.empty() || !destroyComponents.empty()); ++round) {
        std::vector<Ref<Component>> components = std::move(destroyComponents);
        destroyComponents.clear();
        for (const Ref<Component>& component : components) {
            if (component) DestroyComponentNow(*component);
        }
        std::vector<Ref<Object>> objects = std::move(destroyObjects);
        destroyObjects.clear();
        for (const Ref<Object>& object : objects) {
            if (object) DestroyNow(*object);
        }
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    component.destroyPending = true;
    component.GetObject().ComponentsChanged();
    Ref<Component> alive(&component);
    DisableComponent(component);
    if (alive && component.awoken) Guard("OnDestroy", component, &Component::OnDestroy);
    if (!alive) return;
    component.RunStopHooks();
    Object& owner = component.GetObject();
    auto& list = owner.components;
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == &component; });
    if (found == list.end()) return;
    std::unique_ptr<Component> removed = std::move(*found);
    list.erase(found);
    owner.ComponentsChanged();
}

void Runtime::DestroyNow(Object& root) {
    std::vector<Object*> tree{&root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->GetTransform().Children()) tree.push_back(&child->GetObject());
    }
    for (Object* object : tree) object->MarkDestroyPending();
    std::vector<Ref<Component>> components;
    for (Object* object : tree) {
        for (const auto& component : object->components) components.emplace_back(component.get());
    }
    for (const Ref<Component>& component : components) {
        if (component) DisableComponent(*component);
    }
    for (const Ref<Component>& component : components) {
        if (component && component->awoken) Guard("OnDestroy", *component, &Component::OnDestroy);
    }
    std::vector<std::unique_ptr<Object>> released;
    root.GetTransform().DetachFromParent();
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        Object* object = *it;
        for (const auto& component : object->components) component->RunStopHooks();
        Scene* scene = object->GetScene();
        if (scene != nullptr) {
            std::unique_ptr<Object> owned = scene->Release(*object);
            if (owned) released.push_back(std::move(owned));
        }
    }
    // Released last to first: children go before their parents.
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& visit) {
    std::vector<Ref<Component>> all;
    auto collect = [&](Scene& scene) {
        for (Object* object : scene.AllObjects()) {
            for (const auto& component : object->components) {
                if (component->awoken && !component->destroyPending) all.emplace_back(component.get());
            }
        }
    };
    for (int i = 0; i < sceneManager->SceneCount(); ++i) collect(sceneManager->GetSceneAt(i));
    collect(sceneManager->PersistentScene());
    for (const Ref<Component>& component : all) {
        if (component) visit(*component);
    }
}

}  // namespace Engine
