#include "engine/render/particles/ParticleShape.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Vector3 RotateEuler(Vector3 v, Vector3 euler) {
    auto turn = [](float& a, float& b, float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        const float c = std::cos(r);
        const float s = std::sin(r);
        const float na = a * c - b * s;
        b = a * s + b * c;
        a = na;
    };
    turn(v.x, v.y, euler.z);
    turn(v.y, v.z, euler.x);
    turn(v.z, v.x, euler.y);
    return v;
}

namespace {

ParticleShape::Sample PickOnMesh(const Mesh& mesh, ParticleRandom& random) {
    const float area = mesh.Area();
    if (area <= 0.0f) return {{}, {0, 0, 1}};
    float target = random.Value() * area;
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto ia = static_cast<std::size_t>(mesh.triangles[i]);
        const auto ib = static_cast<std::size_t>(mesh.triangles[i + 1]);
        const auto ic = static_cast<std::size_t>(mesh.triangles[i + 2]);
        const Vector3 a = mesh.vertices[ia], b = mesh.vertices[ib], c = mesh.vertices[ic];
        const float triangleArea = 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        if (target > triangleArea && i + 5 < mesh.triangles.size()) {
            target -= triangleArea;
            continue;
        }
        // Uniform inside the triangle: fold the unit square's upper half back.
        float u = random.Value();
        float v = random.Value();
        if (u + v > 1.0f) {
            u = 1.0f - u;
            v = 1.0f - v;
        }
        const Vector3 point = a + (b - a) * u + (c - a) * v;
        const Vector3 normal =
            hasNormals ? (mesh.normals[ia] * (1 - u - v) + mesh.normals[ib] * u + mesh.normals[ic] * v).Normalized() : Vector3{0, 0, 1};
        return {point, normal.SqrMagnitude() > 0 ? normal : Vector3{0, 0, 1}};
    }
    return {{}, {0, 0, 1}};
}

}  // namespace

ParticleShape::Sample ParticleShape::Pick(ParticleRandom& random) const {
    if (!enabled) return {{}, {0, 0, 1}};
    Sample sample;
    switch (type) {
        case ParticleShapeType::Circle: {
            const float angle = random.Value() * arc * Mathf::Deg2Rad;
            const float inner = 1.0f - Mathf::Clamp01(radiusThickness);
            const float r = radius * std::sqrt(inner * inner + random.Value() * (1.0f - inner * inner));
            sample.direction = {std::cos(angle), std::sin(angle), 0};
            sample.position = sample.direction * r;
            break;
        }
        case ParticleShapeType::Box:
            sample.position = {random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f};
            sample.direction = {0, 0, 1};
            break;
        case ParticleShapeType::Sphere: {
            Vector3 p;
            do {
                p = {random.Value() * 2 - 1, random.Value() * 2 - 1, random.Value() * 2 - 1};
            } while (p.SqrMagnitude() > 1.0f);
            sample.position = p * radius;
            sample.direction = p.SqrMagnitude() > 1e-8f ? p.Normalized() : Vector3{0, 0, 1};
            break;
        }
        case ParticleShapeType::Mesh:
            if (!mesh || !mesh->IsValid()) return {position, RotateEuler({0, 0, 1}, rotation)};
            sample = PickOnMesh(*mesh, random);
            break;
    }
    sample.position = RotateEuler(Vector3::Scale(sample.position, scale), rotation) + position;
    sample.direction = RotateEuler(sample.direction, rotation).Normalized();
    return sample;
}

}  // namespace Engine
