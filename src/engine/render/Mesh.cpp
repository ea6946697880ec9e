#include "engine/render/Mesh.h"

#include "engine/core/Json.h"

namespace Engine {

std::shared_ptr<Mesh> Mesh::FromJson(const Json& json) {
    json.Fail("models can't be read yet");  // TODO(render): models from shapes
}

void Mesh::Changed() {
    ++revision;
    bounds = {};
    for (const Vector3& position : positions) bounds.Encapsulate(position);
}

}  // namespace Engine
