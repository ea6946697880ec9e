#pragma once

// Builds the rounded cap that ends a road: it reaches one corner radius beyond the joint at z = 0.

#include "gameplay/geometry/LevelEditorConfig.h"
#include "gameplay/geometry/generators/GeneratorCommon.h"

namespace Vessa::BBCurve {

struct GeneratorTerrainEdge {
    float width = 8.0f;
    float cornerRadius = LevelEditorConfig::terrainCornerRadius;
    int cornerRezolution = 3;
    float rimRadius = 0.0f;
    Connection connection{};

    GeneratedMesh GenerateMesh(bool isCollider, Engine::Mesh& mesh) const;
};

}  // namespace Vessa::BBCurve
