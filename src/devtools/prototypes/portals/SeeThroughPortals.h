#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

// Two see-through portals: each shows what a camera behind the other one sees, and passing one carries the player
// out of the other.

/// The degrees between two rotations; 0 where they all but agree.
float AngleBetween(const Quaternion& a, const Quaternion& b);

/// Gives each portal camera a texture of the screen's size, shown on the other portal's material.
class PortalTextureSetup final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Camera> cameraA, cameraB;
    Engine::Asset<Engine::Material> cameraMatA, cameraMatB;

private:
    void Start() override;
};

/// Stands behind `portal` as the player's camera stands before `otherPortal`.
class PortalCamera final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> playerCamera, portal, otherPortal;

private:
    void LateUpdate() override;
};

/// Carries the player to `reciever` once it has passed the plane of this portal.
class PortalTeleporter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> player, reciever;
    bool playerIsOverlapping = false;

private:
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};
