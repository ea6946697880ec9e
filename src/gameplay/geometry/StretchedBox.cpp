#include "gameplay/geometry/StretchedBox.h"

#include <algorithm>
#include <cmath>

#include "gameplay/geometry/EditableMesh.h"

namespace Vessa::StretchedBox {
namespace {

/// A texture coordinate stretched by `r` about the texture's middle.
float Stretch(float u, float r) {
    return 0.5f + (u - 0.5f) * r;
}

bool Marks(std::uint8_t channel) {
    return static_cast<float>(channel) / 255.0f > 0.9f;
}

}  // namespace

void Resize(EditableMesh& box, Vector3 size) {
    for (int v = 0; v < static_cast<int>(box.vertices.size()); ++v) {
        const Vector3 o = box.vertices[v];
        Vector3 p;
        Vector3 r;
        for (int c = 0; c < 3; ++c) {
            p[c] = (o[c] < 0.0f ? -1.0f : 1.0f) * (size[c] * 0.5f - (0.5f - std::abs(o[c])));
            // A vertex on a middle plane stays there; its texture is not stretched along that axis.
            r[c] = o[c] != 0.0f ? p[c] / o[c] : 1.0f;
        }
        box.vertices[v] = p;

        Vector2& uv = box.uvs[v];
        const auto submeshes = box.GetSubmeshesContainingVertex(v);
        const auto uses = [&](int submesh) { return std::ranges::find(submeshes, submesh) != submeshes.end(); };
        if (uses(top)) {
            uv = {Stretch(uv.x, r.x), Stretch(uv.y, r.z)};
        } else if (uses(side)) {
            uv = {Stretch(uv.x, r.x), Stretch(uv.y, r.y)};
        } else if (uses(rim) && v < static_cast<int>(box.colors32.size())) {
            // A later mark wins.
            const Color32 colour = box.colors32[v];
            const float u = uv.x;
            if (Marks(colour.r)) uv.x = Stretch(u, r.x);
            if (Marks(colour.g)) uv.x = Stretch(u, r.z);
            if (Marks(colour.b)) uv.x = Stretch(u, r.y);
        }
    }
}

}  // namespace Vessa::StretchedBox
