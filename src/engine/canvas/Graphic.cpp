#include "engine/canvas/Graphic.h"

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
        builtMesh.Reset(pixelsPerUnit);
        BuildMesh(builtMesh);
    }
    return builtMesh;
}

}  // namespace Engine
