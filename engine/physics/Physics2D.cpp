#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    return PhysicsWorld2D::Current().RaycastAll(origin, direction, distance, layerMask);
}

void Physics2D::RaycastAll(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& hits, float distance, uint32_t layerMask) {
    PhysicsWorld2D::Current().RaycastAll(origin, direction, distance, layerMask, hits);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    return PhysicsWorld2D::Current().OverlapCircleAll(center, radius, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    std::vector<Collider2D*> found = OverlapPointAll(point, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    return PhysicsWorld2D::Current().OverlapPointAll(point, layerMask);
}

std::optional<RaycastHit2D> Physics2D::GetRayIntersection(Vector3 origin, Vector3 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits = GetRayIntersectionAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance, uint32_t layerMask) {
    return PhysicsWorld2D::Current().GetRayIntersectionAll(origin, direction, distance, layerMask);
}

}  // namespace Engine
