#include "engine/canvas/Graphic.h"

#include <memory>
#include <vector>

#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/paint/Atlas.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color)("takesTouches", takesTouches)("greyed", greyed);
}

const CanvasMesh& Graphic::CurrentMesh(float pixelsPerUnit) {
    static std::uint64_t meshesBuilt = 0;
    const Conditions now{LocalRect(), color, pixelsPerUnit, Atlas::Generation()};
    if (builtFor != now || HasLookChanged()) {
        builtFor = now;
        meshStamp = ++meshesBuilt;
        // A picture of its own that only the last mesh holds stays until this one has asked for it again.
        std::vector<std::shared_ptr<Texture>> pictures;
        for (const CanvasMesh::Polygon& polygon : builtMesh.Polygons()) {
            if (polygon.texture) pictures.push_back(polygon.texture);
        }
        builtMesh.Reset(pixelsPerUnit);
        BuildMesh(builtMesh);
        for (const auto& component : Object().Components()) {
            auto* const effect = dynamic_cast<MeshEffect*>(component.get());
            if (effect && effect->IsEnabled()) effect->ModifyMesh(builtMesh);
        }
    }
    return builtMesh;
}

}  // namespace Engine
