#pragma once

#include <functional>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

/// A picture of something on its own, under studio light and on a clear ground: a ball's icon, say.
struct Portrait {
    static constexpr Vector2 usualAngles{18.0f, -25.0f};

    /// A texture that shows a model. It is drawn when it is first needed.
    static std::shared_ptr<RenderTexture> Of(const std::shared_ptr<Mesh>& mesh, int size, Vector2 angles = usualAngles,
                                             std::vector<std::shared_ptr<Material>> materials = {});
    /// {"model": mesh, "materials": [...], "size": pixels, "angles": [pitch, yaw]}
    static std::shared_ptr<Texture> FromJson(const Json& json);

    void DrawInto(const RenderTexture& texture) const;

    std::function<void(DrawList&)> collect;
    /// The sphere that fills the picture.
    Vector3 centre;
    float radius = 0.5f;
    /// The camera's pitch and yaw. At zero it looks along +z.
    Vector2 angles;
};

}  // namespace Engine
