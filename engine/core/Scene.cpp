#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace Engine {

Scene::Scene(std::string name_, int handle_, bool persistent_)
    : name(std::move(name_)), handle(handle_), persistent(persistent_) {}

Scene::~Scene() = default;

std::vector<Object*> Scene::AllObjects() const {
    std::vector<Object*> all;
    all.reserve(objects.size());
    for (const auto& object : objects) all.push_back(object.get());
    return all;
}

Object& Scene::Own(std::unique_ptr<Object> object) {
    Object& owned = *object;
    owned.scene = this;
    objects.push_back(std::move(object));
    if (owned.GetTransform().Parent() == nullptr) roots.push_back(&owned);
    return owned;
}

std::unique_ptr<Object> Scene::Release(Object& object) {
    RemoveRoot(object);
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& owned) { return owned.get() == &object; });
    if (found == objects.end()) return nullptr;
    std::unique_ptr<Object> released = std::move(*found);
    objects.erase(found);
    released->scene = nullptr;
    return released;
}

void Scene::Adopt(Object& object) {
    Scene* from = object.GetScene();
    if (from == this) return;
    std::vector<Object*> tree{&object};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->GetTransform().Children()) tree.push_back(&child->GetObject());
    }
    for (Object* member : tree) {
        std::unique_ptr<Object> moved = from != nullptr ? from->Release(*member) : nullptr;
        if (moved) Own(std::move(moved));
    }
}

void Scene::AddRoot(Object& object) {
    if (std::find(roots.begin(), roots.end(), &object) == roots.end()) roots.push_back(&object);
}

void Scene::RemoveRoot(Object& object) { std::erase(roots, &object); }

int Scene::RootIndexOf(const Object& object) const {
    const auto found = std::find(roots.begin(), roots.end(), &object);
    return found == roots.end() ? -1 : static_cast<int>(found - roots.begin());
}

void Scene::SetRootIndex(Object& object, int index) {
    RemoveRoot(object);
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(roots.size()));
    roots.insert(roots.begin() + clamped, &object);
}

}  // namespace Engine
