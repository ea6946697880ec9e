#pragma once

// Builds the shoulder that joins a wide road at z = 0 to a narrow one two corner radii on.

#include "gameplay/geometry/LevelEditorConfig.h"
#include "gameplay/geometry/generators/GeneratorCommon.h"

namespace Vessa::BBCurve {

struct GeneratorTerrainLink {
    float widthIn = 8.0f;
    float widthOut = 5.0f;
    float cornerRadius = LevelEditorConfig::terrainCornerRadius;
    int cornerRezolution = 3;
    float rimRadius = 0.0f;
    Connection connection{};

    GeneratedMesh GenerateMesh(bool isCollider, Engine::Mesh& mesh) const;
};

}  // namespace Vessa::BBCurve
