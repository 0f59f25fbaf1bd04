#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"

namespace Engine {

namespace {
Scene& TargetScene(Transform* parent) {
    if (parent != nullptr && parent->GetObject().GetScene() != nullptr) return *parent->GetObject().GetScene();
    SceneManager& scenes = Runtime::Current().GetSceneManager();
    return scenes.ActiveScene() != nullptr ? *scenes.ActiveScene() : scenes.PersistentScene();
}
}  // namespace

Object::Object(std::string name_) : name(std::move(name_)) {}

Object::~Object() {
    MarkDead();
    lookups.Stop();
    components.clear();
}

Object& Object::Create(std::string name, Transform* parent) {
    Scene& scene = TargetScene(parent);
    Object& created = scene.Own(std::unique_ptr<Object>(new Object(std::move(name))));
    if (parent != nullptr) created.GetTransform().SetParent(parent, false);
    return created;
}

Object& Object::Instantiate(const Object& original, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    Detail::CloneFixups fixups;
    runtime.BeginBatch();
    Object* copyRoot = nullptr;
    // Copies one object (fields, then children), registering every copy for Ref fix-ups.
    std::function<Object&(const Object&, Transform*)> copyTree = [&](const Object& source, Transform* under) -> Object& {
        Object& copy = Create(source.name, under);
        copy.activeSelf = source.activeSelf;
        copy.hidden = source.hidden;
        copy.layer = source.layer;
        copy.transform.SetLocalPosition(source.transform.localPosition);
        copy.transform.SetLocalRotation(source.transform.localRotation);
        copy.transform.SetLocalScale(source.transform.localScale);
        fixups.Map(source.Life().get(), &copy);
        for (const auto& component : source.components) {
            if (component->destroyPending) continue;
            if (component->cloner == nullptr)
                throw std::logic_error("Object::Instantiate: a component of \"" + source.name + "\" cannot be copied");
            Detail::CloneFixups::SetActive(&fixups);
            std::unique_ptr<Component> cloned = component->cloner(*component);
            Detail::CloneFixups::SetActive(nullptr);
            fixups.Map(component->Life().get(), cloned.get());
            copy.Attach(std::move(cloned), component->cloner, component->updatePhases);
        }
        for (const Transform* child : source.transform.Children()) copyTree(child->GetObject(), &copy.transform);
        return copy;
    };
    try {
        copyRoot = &copyTree(original, parent);
        if (parent == nullptr) copyRoot->transform.SetPosition(original.transform.Position());
    } catch (...) {
        Detail::CloneFixups::SetActive(nullptr);
        runtime.EndBatch();
        throw;
    }
    fixups.Apply();
    runtime.EndBatch();
    return *copyRoot;
}

Object& Object::Instantiate(const Object& original, Vector3 position, Transform* parent) {
    Object& copy = Instantiate(original, parent);
    copy.transform.SetPosition(position);
    return copy;
}

void Object::Destroy(Object* object) {
    if (object != nullptr) Runtime::Current().QueueDestroy(*object);
}

void Object::Destroy(Component* component) {
    if (component != nullptr) Runtime::Current().QueueDestroy(*component);
}

bool Object::ActiveInHierarchy() const {
    for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
        if (!t->GetObject().activeSelf) return false;
    }
    return true;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    Runtime& runtime = Runtime::Current();
    if (value) {
        activeSelf = true;
        runtime.ActivateTree(*this);
    } else {
        const bool wasActive = ActiveInHierarchy();
        activeSelf = false;
        if (wasActive) runtime.DeactivateTree(*this);
    }
}

void Object::KeepAcrossSceneLoads() {
    if (transform.Parent() != nullptr) transform.SetParent(nullptr, true);
    SceneManager& scenes = Runtime::Current().GetSceneManager();
    scenes.MoveObjectToScene(*this, scenes.PersistentScene());
}

void Object::Attach(std::unique_ptr<Component> component, Component::Cloner cloner, uint8_t updatePhases) {
    component->owner = this;
    component->cloner = cloner;
    component->updatePhases = updatePhases;
    Component& attached = *component;
    components.push_back(std::move(component));
    ComponentsChanged();
    Runtime::Current().OnComponentAttached(attached);
}

void Object::OnHierarchyChanged() {
    Runtime& runtime = Runtime::Current();
    if (ActiveInHierarchy()) {
        runtime.ActivateTree(*this);
    } else {
        runtime.DeactivateTree(*this);
    }
}

void Object::MarkDestroyPending() {
    destroyPending = true;
    for (auto& component : components) component->destroyPending = true;
    ComponentsChanged();
}

}  // namespace Engine
