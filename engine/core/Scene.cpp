/*
 * Keeps a scene's objects and root list in two vectors, with each object remembering its own slot
 * in both, so removal needs no search. Removing nulls the slot and counts a hole; compaction later
 * erases the nulls and renumbers the slots. A move between scenes goes through Adopt, which
 * releases each object from the old scene and owns it in the new one.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace Engine {

Scene::Scene(std::string name_, int handle_, bool persistent_)
    : name(std::move(name_)), handle(handle_), persistent(persistent_) {}

Scene::~Scene() = default;

// The reference is to the live list, so adding, removing or reordering roots changes what a caller
// is iterating.
const std::vector<Object*>& Scene::RootObjects() const {
    CompactRoots();
    return roots;
}

std::vector<Object*> Scene::AllObjects() const {
    std::vector<Object*> all;
    all.reserve(objects.size() - objectHoles);
    for (const auto& object : objects) {
        if (object) all.push_back(object.get());
    }
    return all;
}

Object& Scene::Own(std::unique_ptr<Object> object) {
    Object& owned = *object;
    owned.scene = this;
    owned.sceneSlot = objects.size();
    objects.push_back(std::move(object));
    // A child keeps its parent link while it moves between scenes, so only a parentless object
    // joins the root list.
    if (owned.GetTransform().Parent() == nullptr) AddRoot(owned);
    return owned;
}

std::unique_ptr<Object> Scene::Release(Object& object) {
    if (object.scene != this) return nullptr;
    RemoveRoot(object);
    std::unique_ptr<Object> released = std::move(objects[object.sceneSlot]);
    released->scene = nullptr;
    ++objectHoles;
    // Squeeze once the holes outnumber the objects: amortised O(1) per release.
    if (objectHoles * 2 > objects.size()) CompactObjects();
    return released;
}

void Scene::CompactObjects() {
    std::erase(objects, nullptr);
    objectHoles = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->sceneSlot = i;
}

void Scene::CompactRoots() const {
    if (rootHoles == 0) return;
    std::erase(roots, nullptr);
    rootHoles = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->rootSlot = i;
}

void Scene::Adopt(Object& object) {
    Scene* from = object.GetScene();
    if (from == this) return;
    // The whole tree is listed before anything moves, parents ahead of children, and new slots
    // follow that order.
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
    if (object.isRoot) return;
    object.isRoot = true;
    object.rootSlot = roots.size();
    roots.push_back(&object);
}

void Scene::RemoveRoot(Object& object) {
    if (!object.isRoot) return;
    object.isRoot = false;
    roots[object.rootSlot] = nullptr;
    ++rootHoles;
}

int Scene::RootIndexOf(const Object& object) const {
    if (!object.isRoot) return -1;
    CompactRoots();
    return static_cast<int>(object.rootSlot);
}

void Scene::SetRootIndex(Object& object, int index) {
    RemoveRoot(object);
    // Compacting after the removal makes the index count only the other roots: in [A, B, C],
    // moving C to 1 gives [A, C, B].
    CompactRoots();
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(roots.size()));
    roots.insert(roots.begin() + clamped, &object);
    object.isRoot = true;
    // Roots before the insertion point keep their slots.
    for (std::size_t i = static_cast<std::size_t>(clamped); i < roots.size(); ++i) roots[i]->rootSlot = i;
}

}  // namespace Engine
