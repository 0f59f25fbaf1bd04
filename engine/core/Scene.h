#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;

// A loaded scene: it owns its objects and keeps the order of its root objects.
class Scene {
public:
    Scene(std::string name, int handle, bool persistent);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    int Handle() const { return handle; }
    bool IsPersistent() const { return persistent; }
    bool IsLoaded() const { return loaded; }
    const std::vector<Object*>& RootObjects() const;
    // Every object of the scene, roots and children, in creation order.
    std::vector<Object*> AllObjects() const;

private:
    friend class Object;
    friend class Transform;
    friend class Runtime;
    friend class SceneManager;

    Object& Own(std::unique_ptr<Object> object);
    // Takes an object and its descendants over from their current scene.
    void Adopt(Object& object);
    std::unique_ptr<Object> Release(Object& object);
    void AddRoot(Object& object);
    void RemoveRoot(Object& object);
    int RootIndexOf(const Object& object) const;
    void SetRootIndex(Object& object, int index);
    // Releases leave empty slots behind, squeezed out later in one pass, so that unloading a
    // scene of n objects costs O(n) rather than a search and a shift per object.
    void CompactObjects();
    void CompactRoots() const;

    std::string name;
    int handle;
    bool persistent;
    bool loaded = false;
    std::vector<std::unique_ptr<Object>> objects;
    std::size_t objectHoles = 0;
    // Compacted on first read after a release; reading them is logically const.
    mutable std::vector<Object*> roots;
    mutable std::size_t rootHoles = 0;
};

}  // namespace Engine
