#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentLookups.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

// An engine object: a name, an active flag, a transform and components. Its scene owns it;
// everyone else refers to it through Ref<Object>. Destroy takes effect at the end of the frame.
class Object final : public Trackable {
public:
    // Creates an object at the root of the active scene (or under parent, in the parent's scene).
    static Object& Create(std::string name, Transform* parent = nullptr);
    // Copies an object tree with its components' fields. Refs inside the copied tree are pointed
    // at the copies; Refs to outside objects are kept. New objects go under parent, or to the
    // active scene's root.
    static Object& Instantiate(const Object& original, Transform* parent = nullptr);
    static Object& Instantiate(const Object& original, Vector3 position, Transform* parent = nullptr);
    static void Destroy(Object* object);
    static void Destroy(Component* component);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    // Objects the program makes for itself can be kept out of hierarchy listings.
    bool HiddenInHierarchy() const { return hidden; }
    void SetHiddenInHierarchy(bool value) { hidden = value; }

    // The layer number (0 to 31) that layer masks test.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    // Moves this object (with its children) to the persistent scene that survives scene loads.
    void KeepAcrossSceneLoads();
    bool IsDestroyPending() const { return destroyPending; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene* GetScene() const { return scene; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Component::Cloner cloner = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            cloner = [](const Component& source) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(source));
            };
        }
        Attach(std::move(component), cloner, Component::UpdatePhasesOf<T>());
        return added;
    }

    // The first component that is a T and is not being destroyed; the answer is remembered until
    // the components change.
    template <class T>
    T* GetComponent() const {
        const void* type = ComponentLookups::KeyOf<T>();
        void* found = nullptr;
        if (!lookups.Find(type, found)) {
            found = FindComponent<T>();
            lookups.Remember(type, found);
        }
        return static_cast<T*>(found);
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->destroyPending) found.push_back(typed);
        }
        return found;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
            if (T* found = t->GetObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Transform;

    explicit Object(std::string name);

    void Attach(std::unique_ptr<Component> component, Component::Cloner cloner, uint8_t updatePhases);
    void OnHierarchyChanged();
    void MarkDestroyPending();
    // Every change to the component list or to a component's pending destruction calls this.
    void ComponentsChanged() const { lookups.Forget(); }

    template <class T>
    T* FindComponent() const {
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->destroyPending) return typed;
        }
        return nullptr;
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* typed : GetComponents<T>()) found.push_back(typed);
        for (const Transform* child : transform.Children()) child->GetObject().CollectInChildren<T>(found, includeInactive);
    }

    std::string name;
    bool activeSelf = true;
    bool hidden = false;
    int layer = 0;
    bool destroyPending = false;
    Transform transform{*this};
    Scene* scene = nullptr;
    // Where the scene keeps this object, so releasing it needs no search.
    std::size_t sceneSlot = 0;
    std::size_t rootSlot = 0;
    bool isRoot = false;
    std::vector<std::unique_ptr<Component>> components;
    mutable ComponentLookups lookups;
};

}  // namespace Engine
