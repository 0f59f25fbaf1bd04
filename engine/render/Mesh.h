#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Geometry built at run time: vertices in local units, optional texture coordinates, colours
// and normals (one per vertex each when present), and triangles as triples of vertex indices.
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<Vector3> normals;
    std::vector<int> triangles;
    std::string name;

    // One normal per vertex: the normalised sum of the faces that use it (area weighted).
    void RecalculateNormals();
    // The xy extent of the vertices; empty at the origin when there are none.
    Rect Bounds() const;
    // False when a triangle index is out of range or the triangle list is not whole triples.
    bool IsValid() const;
    // Total area of the triangles in the xy plane.
    float Area() const;
    void Clear();
};

}  // namespace Engine
