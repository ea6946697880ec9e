#pragma once

// A small signature of a mesh, so that the editing tools can tell two generated meshes apart from two copies of one,
// and the pool that would share such copies between levels.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Assets.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

/// Sample vertices, texture coordinates, counts and bounds of a mesh, quantised to a tenth of a millimetre. Two
/// fingerprints are equal when their samples and bounds lie within the tolerance and their counts agree. One that is
/// not valid is equal to nothing, itself included.
class MeshFingerprint {
public:
    static constexpr int vPrecision = 10000;
    static constexpr int uPrecision = 10000;
    static constexpr int vTolerance = 10;
    static constexpr int uTolerance = 10;

    explicit MeshFingerprint(const Engine::Mesh& mesh);
    /// Reads the text of `ToString`. A text that does not read is logged and gives a fingerprint that is not valid,
    /// except one that says so itself ("INVALID...").
    explicit MeshFingerprint(std::string_view stringFingerprint);

    std::string ToString() const;
    bool Equals(const MeshFingerprint& other) const;
    bool Equals(const MeshFingerprint* other) const { return other && Equals(*other); }
    /// The hash of the exact text: fingerprints that are equal within the tolerance may hash apart.
    std::size_t GetHashCode() const { return std::hash<std::string>{}(ToString()); }

    bool operator==(const MeshFingerprint& other) const { return Equals(other); }
    bool operator!=(const MeshFingerprint& other) const { return !Equals(other); }

    bool isValid = false;
    int32_t vertexCount = 0;
    int32_t vertex0x = 0, vertex0y = 0, vertex0z = 0;
    int32_t vertex1x = 0, vertex1y = 0, vertex1z = 0;
    int32_t vertex2x = 0, vertex2y = 0, vertex2z = 0;
    int32_t subMeshCount = 0;
    int32_t uv0x = 0, uv0y = 0;
    int32_t uv1x = 0, uv1y = 0;
    int32_t uv2x = 0, uv2y = 0;
    int32_t trisLenght = 0;
    int32_t tris0 = 0;
    int32_t tris1 = 0;
    int32_t vertexMinX = std::numeric_limits<int32_t>::max();
    int32_t vertexMinY = std::numeric_limits<int32_t>::max();
    int32_t vertexMinZ = std::numeric_limits<int32_t>::max();
    int32_t vertexMaxX = std::numeric_limits<int32_t>::min();
    int32_t vertexMaxY = std::numeric_limits<int32_t>::min();
    int32_t vertexMaxZ = std::numeric_limits<int32_t>::min();
};

}  // namespace Vessa

template <>
struct std::hash<Vessa::MeshFingerprint> {
    std::size_t operator()(const Vessa::MeshFingerprint& fingerprint) const { return fingerprint.GetHashCode(); }
};

namespace Vessa {

/// Meshes keyed by fingerprint, for sharing alike meshes between levels. It shares none yet: every mesh it is asked
/// for comes back as it was, and no pool is ever made the current one, so a bake keeps its own meshes.
class LevelSharedMeshesPool {
public:
    static constexpr std::string_view rootPath = "assets_moved/";
    static constexpr std::string_view poolPath = "LevelPrefabs/000_SharedMeshes/";

    /// The pool in use, if any.
    static inline LevelSharedMeshesPool* current = nullptr;

    static void ResetPool() { current = nullptr; }

    Engine::Asset<Engine::Mesh> GetPooledMesh(Engine::Asset<Engine::Mesh> mesh) { return mesh; }
    void ProcessUnpooledMeshes() {}

    std::optional<std::unordered_map<MeshFingerprint, Engine::Asset<Engine::Mesh>>> unpooledMeshes;
    std::optional<std::unordered_map<MeshFingerprint, std::string>> pooledMeshes;

    /// To the nearest integer, halves to the even one; beyond the range of int32, its end.
    static int32_t ToInt(float value);
};

}  // namespace Vessa
