#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

// Reusable copies of a template object. A copy is free while it is inactive: Return deactivates
// it and puts it back under the pool's container object, and a copy that its user deactivated
// counts as returned too. Copies destroyed elsewhere are simply forgotten. The pool itself is a
// plain object held by its user (not copyable); Clear destroys what it made. Main thread only.
class ObjectPool {
public:
    // The container object is made at once under containerParent (or at the active scene's root),
    // named after the pool, and again when it has been destroyed and is needed.
    ObjectPool(const Object& templateObject, std::string name, Transform* containerParent = nullptr);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // An active copy: a free one when there is one, else a new copy under the container. Null
    // (and logged) only when a new copy is needed and the template has been destroyed.
    Object* Take();
    // Deactivates the copy and moves it under the container; objects that are not copies from
    // this pool are refused with a warning.
    void Return(Object& copy);
    void ReturnAll();
    // Destroys every copy (free or taken) and the container.
    void Clear();

    const std::string& Name() const { return name; }
    // Copies that still exist, and those of them that are free.
    int Count() const;
    int FreeCount() const;

private:
    Object& Container();
    // Drops copies that have been destroyed (or are about to be, at the end of this frame).
    void Forget();
    static bool Exists(const Ref<Object>& copy) { return copy && !copy->IsDestroyPending(); }
    static bool IsFree(const Ref<Object>& copy) { return Exists(copy) && !copy->ActiveSelf(); }

    Ref<const Object> templateObject;
    std::string name;
    Ref<Object> containerParent;
    Ref<Object> container;
    std::vector<Ref<Object>> copies;
};

}  // namespace Engine
