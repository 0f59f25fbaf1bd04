#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"

namespace Engine {

namespace {
// Longer casts gain nothing in a world a few screens wide and lose float precision.
constexpr float MaxCastDistance = 100000.0f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

Collider2D* ColliderOf(const b2Fixture* fixture) {
    // Box2D offers its user data only through a non-const fixture.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

bool InMask(const Collider2D& collider, uint32_t layerMask) {
    return (Layers::MaskOf(collider.Layer()) & layerMask) != 0;
}

class CandidateQuery final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

class RayQuery final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({fixture, point, normal, fraction});
        return 1.0f;
    }
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };
    std::vector<Hit> hits;
};
}  // namespace

struct PhysicsWorld2D::QueryScratch {
    CandidateQuery candidates;
    RayQuery ray;
    std::vector<Collider2D*> colliders;
    std::vector<std::pair<uint64_t, RaycastHit2D>> crossed;
};

// Only pairs with a trigger make contacts: solid colliders never push each other here, they
// are there to be found by queries. Colliders of one object never meet each other.
class WorldContactFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        if (!fixtureA->IsSensor() && !fixtureB->IsSensor()) return false;
        return &ColliderOf(fixtureA)->GetObject() != &ColliderOf(fixtureB)->GetObject();
    }
};

PhysicsWorld2D::PhysicsWorld2D(Runtime& runtime_)
    : runtime(runtime_), contactFilter(std::make_unique<WorldContactFilter>()), world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      scratch(std::make_unique<QueryScratch>()) {
    world->SetContactFilter(contactFilter.get());
    world->SetAllowSleeping(false);
    hook = runtime.AddFrameHook(FramePhase::FixedUpdate, FixedStepHookOrder, [this] { FixedStep(Time::FixedDeltaTime()); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
    for (Collider2D* collider : colliders) {
        collider->world = nullptr;
        collider->body = nullptr;
    }
}

PhysicsWorld2D& PhysicsWorld2D::Current() { return Runtime::Current().GetService<PhysicsWorld2D>(); }

bool PhysicsWorld2D::RefuseWhileStepping(const char* what) const {
    if (!world->IsLocked()) return false;
    Log::Error("[Physics2D] {} was refused: the physics world is being stepped", what);
    return true;
}

void PhysicsWorld2D::Add(Collider2D& collider) {
    if (collider.world != nullptr || RefuseWhileStepping("Adding a collider")) return;
    // Bodies are dynamic without gravity, moved by hand: Box2D makes no contacts between two
    // kinematic bodies, and every collider here follows its object like a kinematic one.
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.gravityScale = 0.0f;
    definition.fixedRotation = true;
    definition.allowSleep = false;
    const Transform& transform = collider.GetTransform();
    collider.syncedPosition = transform.Position().XY();
    collider.syncedAngle = transform.Rotation() * Mathf::Deg2Rad;
    definition.position = ToB2(collider.syncedPosition);
    definition.angle = collider.syncedAngle;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.body = world->CreateBody(&definition);
    collider.world = this;
    collider.worldId = nextColliderId++;
    colliders.push_back(&collider);
    const Vector3 scale = transform.LossyScale();
    BuildFixture(collider, collider.Shape({scale.x, scale.y}));
}

void PhysicsWorld2D::Remove(Collider2D& collider, RemoveMode mode) {
    if (collider.world != this || RefuseWhileStepping("Removing a collider")) return;
    std::erase(colliders, &collider);
    world->DestroyBody(collider.body);
    collider.body = nullptr;
    collider.world = nullptr;
    triggers.Forget(collider.worldId, mode == RemoveMode::ReportExits);
}

void PhysicsWorld2D::BuildFixture(Collider2D& collider, const ColliderShape& shape) {
    if (b2Fixture* old = collider.body->GetFixtureList()) collider.body->DestroyFixture(old);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixture;
    if (shape.kind == ColliderShape::Kind::Box) {
        box.SetAsBox(std::max(shape.halfSize.x, b2_linearSlop), std::max(shape.halfSize.y, b2_linearSlop), ToB2(shape.center), 0.0f);
        // Box2D pads polygons with a skin for its solver; triggers and queries want the exact box.
        box.m_radius = 0.0f;
        fixture.shape = &box;
    } else {
        circle.m_p = ToB2(shape.center);
        circle.m_radius = std::max(shape.radius, b2_linearSlop);
        fixture.shape = &circle;
    }
    fixture.isSensor = collider.IsTrigger();
    fixture.density = 0.0f;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.body->CreateFixture(&fixture);
    collider.builtShape = shape;
    collider.builtTrigger = collider.IsTrigger();
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
    const Transform& transform = collider.GetTransform();
    const Vector2 position = transform.Position().XY();
    const float angle = transform.Rotation() * Mathf::Deg2Rad;
    if (position != collider.syncedPosition || angle != collider.syncedAngle) {
        collider.body->SetTransform(ToB2(position), angle);
        collider.syncedPosition = position;
        collider.syncedAngle = angle;
    }
    const Vector3 scale = transform.LossyScale();
    const ColliderShape shape = collider.Shape({scale.x, scale.y});
    if (shape != collider.builtShape || collider.IsTrigger() != collider.builtTrigger) BuildFixture(collider, shape);
}

void PhysicsWorld2D::SyncTransforms() {
    if (RefuseWhileStepping("Syncing transforms")) return;
    for (Collider2D* collider : colliders) SyncCollider(*collider);
}

void PhysicsWorld2D::FixedStep(float seconds) {
    SyncTransforms();
    world->Step(seconds, 1, 1);
    triggers.Update(TouchingTriggerPairs());
    triggers.Deliver();
}

std::vector<TriggerContacts::TouchingPair> PhysicsWorld2D::TouchingTriggerPairs() const {
    std::vector<TriggerContacts::TouchingPair> touching;
    for (const b2Contact* contact = world->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a->worldId > b->worldId) std::swap(a, b);
        touching.push_back({a->worldId, a, b->worldId, b});
    }
    return touching;
}

void PhysicsWorld2D::QueryCandidates(Vector2 min, Vector2 max, uint32_t layerMask, std::vector<Collider2D*>& found) {
    CandidateQuery& query = scratch->candidates;
    query.found.clear();
    b2AABB box;
    box.lowerBound = ToB2(min);
    box.upperBound = ToB2(max);
    world->QueryAABB(&query, box);
    found.clear();
    for (b2Fixture* fixture : query.found) {
        Collider2D* collider = ColliderOf(fixture);
        if (InMask(*collider, layerMask)) found.push_back(collider);
    }
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->worldId < b->worldId; });
}

bool PhysicsWorld2D::ColliderContains(const Collider2D& collider, Vector2 point) {
    if (collider.world != this || RefuseWhileStepping("A point query")) return false;
    SyncCollider(const_cast<Collider2D&>(collider));
    return collider.body->GetFixtureList()->TestPoint(ToB2(point));
}

void PhysicsWorld2D::OverlapPoint(Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& found) {
    SyncTransforms();
    QueryCandidates(point, point, layerMask, found);
    std::erase_if(found, [&](Collider2D* collider) { return !collider->body->GetFixtureList()->TestPoint(ToB2(point)); });
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    std::vector<Collider2D*> found;
    OverlapPoint(point, layerMask, found);
    return found;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    SyncTransforms();
    radius = std::max(radius, 0.0f);
    std::vector<Collider2D*> found;
    QueryCandidates(center - Vector2{radius, radius}, center + Vector2{radius, radius}, layerMask, found);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(ToB2(center), 0.0f);
    std::erase_if(found, [&](Collider2D* collider) {
        return !b2TestOverlap(&circle, 0, collider->body->GetFixtureList()->GetShape(), 0, at, collider->body->GetTransform());
    });
    return found;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    RaycastAll(origin, direction, distance, layerMask, hits);
    return hits;
}

void PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask, std::vector<RaycastHit2D>& hits) {
    hits.clear();
    const Vector2 unit = direction.Normalized();
    if (unit == Vector2{} || !(distance >= 0.0f)) return;
    distance = std::min(distance, MaxCastDistance);
    OverlapPoint(origin, layerMask, scratch->colliders);
    for (Collider2D* inside : scratch->colliders) hits.push_back({Ref<Collider2D>(inside), origin, -unit, 0.0f, 0.0f});
    if (distance <= 0.0f) return;
    RayQuery& query = scratch->ray;
    query.hits.clear();
    world->RayCast(&query, ToB2(origin), ToB2(origin + unit * distance));
    auto& crossed = scratch->crossed;
    crossed.clear();
    for (const RayQuery::Hit& hit : query.hits) {
        Collider2D* collider = ColliderOf(hit.fixture);
        if (!InMask(*collider, layerMask)) continue;
        const bool alreadyInside = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.Collider() == collider; });
        if (alreadyInside) continue;
        crossed.push_back({collider->worldId, {Ref<Collider2D>(collider), FromB2(hit.point), FromB2(hit.normal), hit.fraction * distance, hit.fraction}});
    }
    std::sort(crossed.begin(), crossed.end(), [](const auto& a, const auto& b) {
        return a.second.fraction != b.second.fraction ? a.second.fraction < b.second.fraction : a.first < b.first;
    });
    for (auto& entry : crossed) hits.push_back(std::move(entry.second));
}

std::vector<RaycastHit2D> PhysicsWorld2D::GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance, uint32_t layerMask) {
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3{} || !(distance >= 0.0f)) return {};
    distance = std::min(distance, MaxCastDistance);
    // A ray in the plane of the world is an ordinary 2D cast.
    if (std::fabs(unit.z) < Mathf::Epsilon) return RaycastAll(origin.XY(), unit.XY(), distance * unit.XY().Magnitude(), layerMask);
    SyncTransforms();
    const Vector2 end = (origin + unit * distance).XY();
    const Vector2 min{std::min(origin.x, end.x), std::min(origin.y, end.y)};
    const Vector2 max{std::max(origin.x, end.x), std::max(origin.y, end.y)};
    std::vector<Collider2D*> candidates;
    QueryCandidates(min, max, layerMask, candidates);
    std::vector<std::pair<uint64_t, RaycastHit2D>> crossed;
    for (Collider2D* collider : candidates) {
        const float along = (collider->GetTransform().Position().z - origin.z) / unit.z;
        if (along < 0.0f || along > distance) continue;
        const Vector2 point = (origin + unit * along).XY();
        if (!collider->body->GetFixtureList()->TestPoint(ToB2(point))) continue;
        crossed.push_back({collider->worldId, {Ref<Collider2D>(collider), point, -unit.XY().Normalized(), along, distance > 0.0f ? along / distance : 0.0f}});
    }
    std::sort(crossed.begin(), crossed.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    std::vector<RaycastHit2D> hits;
    for (auto& entry : crossed) hits.push_back(std::move(entry.second));
    return hits;
}

}  // namespace Engine
