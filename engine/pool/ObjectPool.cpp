#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace Engine {

ObjectPool::ObjectPool(const Object& templateObject_, std::string name_, Transform* containerParent_)
    : templateObject(&templateObject_), name(std::move(name_)),
      containerParent(containerParent_ != nullptr ? &containerParent_->GetObject() : nullptr) {
    Container();
}

Object& ObjectPool::Container() {
    if (Exists(container)) return *container;
    Object* parent = containerParent && !containerParent->IsDestroyPending() ? containerParent.Get() : nullptr;
    container = &Object::Create(name, parent != nullptr ? &parent->GetTransform() : nullptr);
    return *container;
}

void ObjectPool::Forget() {
    std::erase_if(copies, [](const Ref<Object>& copy) { return !Exists(copy); });
}

Object* ObjectPool::Take() {
    Forget();
    const auto free = std::find_if(copies.begin(), copies.end(), IsFree);
    if (free != copies.end()) {
        Object& copy = **free;
        copy.SetActive(true);
        return &copy;
    }
    if (!templateObject || templateObject->IsDestroyPending()) {
        Log::Error("[Object Pool] \"{}\": the template object was destroyed, no copy can be made", name);
        return nullptr;
    }
    Object& copy = Object::Instantiate(*templateObject, &Container().GetTransform());
    copies.emplace_back(&copy);
    copy.SetActive(true);
    return &copy;
}

void ObjectPool::Return(Object& copy) {
    const bool ours = std::any_of(copies.begin(), copies.end(), [&](const Ref<Object>& known) { return known == &copy; });
    if (copy.IsDestroyPending()) return;
    if (!ours) {
        Log::Warning("[Object Pool] \"{}\": \"{}\" is not a copy from this pool", name, copy.Name());
        return;
    }
    copy.SetActive(false);
    Transform& home = Container().GetTransform();
    if (copy.GetTransform().Parent() != &home) copy.GetTransform().SetParent(&home);
}

void ObjectPool::ReturnAll() {
    Forget();
    // Returning may run OnDisable hooks that take or return copies; walk a snapshot.
    const std::vector<Ref<Object>> snapshot = copies;
    for (const Ref<Object>& copy : snapshot) {
        if (Exists(copy)) Return(*copy);
    }
}

void ObjectPool::Clear() {
    const std::vector<Ref<Object>> snapshot = std::move(copies);
    copies.clear();
    for (const Ref<Object>& copy : snapshot) Object::Destroy(copy.Get());
    Object::Destroy(container.Get());
    container.Reset();
}

int ObjectPool::Count() const { return static_cast<int>(std::count_if(copies.begin(), copies.end(), Exists)); }

int ObjectPool::FreeCount() const { return static_cast<int>(std::count_if(copies.begin(), copies.end(), IsFree)); }

}  // namespace Engine
