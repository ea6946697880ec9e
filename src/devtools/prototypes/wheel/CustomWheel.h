#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

// A prize wheel whose slices grow when they are hit: a flat cylinder cut into slices of given angles, each with its
// own material and a convex collider named "SliceCollider" and its number.

/// Builds the wheel's mesh and its slice colliders.
class CustomWheelMeshGenerator final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void GenerateMesh();
    [[nodiscard]] static std::vector<std::vector<uint32_t>> GenerateSubMeshTriangles(const std::vector<float>& segments,
                                                                                     int perimeterResolution);
    void GenerateColliders(const std::vector<Vector3>& vertices, const std::vector<float>& segments,
                           int perimeterResolution);
    /// Every child of the wheel goes at the end of the frame.
    void DeleteOldSliceColliders();
    void UpdateMesh(const std::vector<float>& newSliceAngles);
    void UpdateMesh(const std::vector<float>& newSliceAngles, float newRadius, int newPerimeterResolution);

    std::vector<float> sliceAngles;  // degrees, in order around the wheel
    std::vector<Engine::Asset<Engine::Material>> sliceMaterials;
    float radius = 1.0f;
    float height = 0.1f;
    int perimeterResolution = 50;

private:
    void Start() override { GenerateMesh(); }

    Engine::Asset<Engine::Mesh> mesh;
};

/// Spins the wheel about its up axis and grows the slice that is hit.
class CustomWheelController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void IncreaseSlice(int sliceToIncreaseIndex);
    void ChangeSpinSpeed();
    void SpinWheel();
    void OnBallHitWheel(int sliceIndex) { IncreaseSlice(sliceIndex); }
    [[nodiscard]] const std::vector<float>& SliceAngles() const;

    Engine::Ref<CustomWheelMeshGenerator> customWheelMesh;
    int increaseStep = 3;  // degrees
    float spinSpeed = 0;   // degrees a second
    float maxSpinSpeed = 10;
    float minSpinSpeed = -10;

private:
    void Start() override;
    void Update() override { SpinWheel(); }
};

/// A click on a slice counts as a hit on it.
class CustomWheelMouseClick final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<CustomWheelController> wheelController;

private:
    void Update() override;
};
