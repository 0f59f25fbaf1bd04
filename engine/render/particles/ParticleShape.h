#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/particles/ParticleRandom.h"

namespace Engine {

enum class ParticleShapeType { Circle, Box, Sphere, Mesh };

// Where new particles appear and which way they leave, in the system's local space. Circle:
// a disc in the xy plane (radiusThickness 1 fills it, 0 keeps to the rim), moving outwards.
// Box: inside a unit box, moving along +z. Sphere: inside a ball, moving outwards. Mesh: on the
// mesh's triangles (by area), moving along its normals (+z without normals). The shape is then
// scaled, rotated (Euler degrees, z then x then y) and moved by position. Disabled, particles
// start at the origin moving along +z.
struct ParticleShape {
    struct Sample {
        Vector3 position;
        Vector3 direction;
    };

    bool enabled = true;
    ParticleShapeType type = ParticleShapeType::Circle;
    float radius = 1.0f;
    float radiusThickness = 1.0f;
    float arc = 360.0f;
    Vector3 position{};
    Vector3 rotation{};
    Vector3 scale{1, 1, 1};
    std::shared_ptr<Mesh> mesh;

    Sample Pick(ParticleRandom& random) const;
};

// Rotates by Euler angles in degrees, about z first, then x, then y.
Vector3 RotateEuler(Vector3 v, Vector3 eulerDegrees);

}  // namespace Engine
