#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

// The state that game code keeps for as long as one scene lives. One hidden object per scene
// carries it, a part per state type made on first use; the parts die with the scene, so the
// next load of the scene starts from fresh parts by construction and nothing resets them by
// hand. Main thread only.
class SceneStateHolder final : public Component {
public:
    SceneStateHolder() = default;
    SceneStateHolder(const SceneStateHolder&) = delete;
    SceneStateHolder& operator=(const SceneStateHolder&) = delete;
    ~SceneStateHolder() override;

    template <class T>
    T& Part() {
        if (T* found = FindPart<T>()) return *found;
        auto made = std::make_unique<T>();
        T& part = *made;
        parts.push_back({&Key<T>, std::unique_ptr<void, void (*)(void*)>(made.release(), [](void* p) { delete static_cast<T*>(p); })});
        return part;
    }

    template <class T>
    T* FindPart() const {
        for (const Entry& entry : parts) {
            if (entry.key == &Key<T>) return static_cast<T*>(entry.part.get());
        }
        return nullptr;
    }

    // The holder of the scene that new objects go to (the one being built, else the active
    // one), made there when it has none yet.
    static SceneStateHolder& OfCurrentScene();

private:
    struct Entry {
        const void* key;
        std::unique_ptr<void, void (*)(void*)> part;
    };
    template <class T>
    static constexpr char Key = 0;

    std::vector<Entry> parts;
};

namespace Detail {
// The last holder a part was taken from; it reads empty once that scene is gone.
template <class T>
struct SceneStateCache {
    static inline Ref<SceneStateHolder> holder;
    static inline T* part = nullptr;
};
}  // namespace Detail

// The current scene's part T, made on first use.
template <class T>
T& SceneState() {
    using Cache = Detail::SceneStateCache<T>;
    if (Cache::holder) return *Cache::part;
    SceneStateHolder& holder = SceneStateHolder::OfCurrentScene();
    Cache::part = &holder.Part<T>();
    Cache::holder = holder;
    return *Cache::part;
}

// The part T of the live scene state, without making one: null once its scene is gone. Teardown
// paths use it, so that a component destroyed with its scene never makes state in another.
template <class T>
T* FindSceneState() {
    using Cache = Detail::SceneStateCache<T>;
    return Cache::holder ? Cache::part : nullptr;
}

}  // namespace Engine
