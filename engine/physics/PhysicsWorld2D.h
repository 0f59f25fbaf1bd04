#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/events/CallbackHandle.h"

class b2World;
class b2Fixture;

namespace Engine {

class Collider2D;
class Runtime;
class WorldContactFilter;

// The runtime's 2D physics world over Box2D (one per runtime, made on first use). Colliders
// join it while enabled; before each fixed step their bodies take their objects' transforms,
// the world steps and trigger contacts are delivered. Queries sync first, so they see objects
// where they are now. A change asked for while the world is stepping is refused and logged.
// Main thread only; Physics2D is the facade that game code calls.
class PhysicsWorld2D {
public:
    // After the components' FixedUpdate and the other fixed-step services.
    static constexpr int FixedStepHookOrder = 100;

    enum class RemoveMode { ReportExits, Silent };

    explicit PhysicsWorld2D(Runtime& runtime);
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;
    ~PhysicsWorld2D();

    static PhysicsWorld2D& Current();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider, RemoveMode mode);

    // Moves every body to its object's transform and rebuilds shapes whose size changed.
    void SyncTransforms();
    // One fixed step: sync, step, deliver trigger contacts.
    void FixedStep(float seconds);

    // Every collider on the ray within the distance, nearest first; colliders containing the
    // origin come first at distance 0.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask);
    // The same into a caller's list (replacing what it holds), for a caller that casts every frame.
    void RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask, std::vector<RaycastHit2D>& hits);
    // Colliders overlapping the circle / containing the point, in the order they joined the world.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask);
    // A 3D ray (a camera's) against the colliders, each in the plane z of its object; nearest first.
    std::vector<RaycastHit2D> GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance, uint32_t layerMask);

    bool ColliderContains(const Collider2D& collider, Vector2 point);

private:
    bool RefuseWhileStepping(const char* what) const;
    void SyncCollider(Collider2D& collider);
    void BuildFixture(Collider2D& collider, const ColliderShape& shape);
    // Lists that queries fill, kept so that a query every frame reuses their storage.
    struct QueryScratch;

    void QueryCandidates(Vector2 min, Vector2 max, uint32_t layerMask, std::vector<Collider2D*>& found);
    void OverlapPoint(Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& found);
    std::vector<TriggerContacts::TouchingPair> TouchingTriggerPairs() const;

    Runtime& runtime;
    CallbackHandle hook;
    std::unique_ptr<WorldContactFilter> contactFilter;
    std::unique_ptr<b2World> world;
    std::unique_ptr<QueryScratch> scratch;
    std::vector<Collider2D*> colliders;
    TriggerContacts triggers;
    uint64_t nextColliderId = 1;
};

}  // namespace Engine
