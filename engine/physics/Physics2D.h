#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {

class Collider2D;

// Queries of the running engine's 2D physics world. Layer masks select colliders by their
// layer bit; by default every layer but "Ignore Raycast". Queries see objects where they are at
// the moment of the call and meet triggers too. Main thread.
class Physics2D {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t DefaultRaycastLayers = ~Layers::MaskOf(Layers::IgnoreRaycast);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest collider on the ray, if any. A collider containing the origin is met at 0.
    [[nodiscard]] static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                             uint32_t layerMask = DefaultRaycastLayers);
    // Every collider on the ray, nearest first.
    [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                              uint32_t layerMask = DefaultRaycastLayers);
    // The same into a caller's list (replacing what it holds), for a caller that casts every frame.
    static void RaycastAll(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& hits, float distance = Infinity,
                           uint32_t layerMask = DefaultRaycastLayers);
    // Every collider touching the circle, in the order they joined the world.
    [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
    // The first collider containing the point, or null.
    [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
    // A 3D ray, such as a camera's ray through the pointer, against the colliders, each lying in
    // the plane z of its object: the nearest one met within the distance.
    [[nodiscard]] static std::optional<RaycastHit2D> GetRayIntersection(Vector3 origin, Vector3 direction, float distance = Infinity,
                                                                        uint32_t layerMask = DefaultRaycastLayers);
    [[nodiscard]] static std::vector<RaycastHit2D> GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance = Infinity,
                                                                         uint32_t layerMask = DefaultRaycastLayers);
    // The same for a ray such as Camera::ScreenPointToRay gives.
    [[nodiscard]] static std::optional<RaycastHit2D> GetRayIntersection(const Ray& ray, float distance = Infinity,
                                                                        uint32_t layerMask = DefaultRaycastLayers) {
        return GetRayIntersection(ray.origin, ray.direction, distance, layerMask);
    }
};

}  // namespace Engine
