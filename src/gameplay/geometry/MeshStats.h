#pragma once

// The size of a generated mesh.

namespace Vessa {

struct MeshStats {
    int vertices = 0;
    int triangles = 0;  // entries of the index lists: three for each triangle

    bool operator==(const MeshStats&) const = default;
};

}  // namespace Vessa
