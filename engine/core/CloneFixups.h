#pragma once

#include <unordered_map>
#include <vector>

namespace Engine {

class Trackable;
struct LifeToken;

namespace Detail {

// While an object tree is being copied, every Ref copied along with a component registers
// here, so that afterwards a Ref into the original tree can be pointed at the copy instead.
class CloneFixups {
public:
    using Retarget = void (*)(void* ref, Trackable* replacement);

    void Track(void* ref, const LifeToken* target, Retarget retarget) { refs.push_back({ref, target, retarget}); }
    void Map(const LifeToken* original, Trackable* copy) { copies[original] = copy; }
    void Apply();

    static CloneFixups* Active();
    static void SetActive(CloneFixups* fixups);

private:
    struct TrackedRef {
        void* ref;
        const LifeToken* target;
        Retarget retarget;
    };
    std::vector<TrackedRef> refs;
    std::unordered_map<const LifeToken*, Trackable*> copies;
};

}  // namespace Detail
}  // namespace Engine
