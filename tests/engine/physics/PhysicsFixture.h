/*
 * Supplies the scenery and the contact recorder for the physics tests. Place creates an object,
 * and Box and Ball add a collider to it. A collider stays fixed scenery unless BodyOn gives its
 * object a Rigidbody, as Ball does itself. Ribbon makes the meshes that Road lays end to end.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

/// Writes down the contacts that begin and end on its object, like "+Floor" and "-Floor".
class ContactLog final : public Engine::Component {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override {
        // Stored before the hook is called, because the hook may destroy the object that owns this
        // log.
        lastCollision = collision;
        OnTriggerEnter(*collision.collider);
    }
    void OnCollisionStay(const Engine::Collision& /*collision*/) override { ++stays; }
    void OnCollisionExit(const Engine::Collision& collision) override { OnTriggerExit(*collision.collider); }
    void OnTriggerEnter(Engine::Collider& other) override {
        lines.push_back("+" + other.Name());
        // Comes last for the same reason: no member may be touched after it.
        onEnter(other);
    }
    void OnTriggerStay(Engine::Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Engine::Collider& other) override { lines.push_back("-" + other.Name()); }

    std::vector<std::string> lines;
    // Counts solid contacts and triggers together.
    int stays = 0;
    Engine::Collision lastCollision;
    Engine::Action<Engine::Collider&> onEnter;
};

/// Balls, boxes and roads in one line each.
class PhysicsFixture : public EngineTest {
protected:
    static constexpr float step = 1.0f / 60.0f;

    // The position is local, so under a parent it is an offset from that parent.
    static Engine::SceneObject& Place(std::string name, const Vector3& position, Engine::Transform* parent = nullptr) {
        Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name), parent);
        object.GetTransform().SetLocalPosition(position);
        return object;
    }

    static Engine::BoxCollider& Box(std::string name, const Vector3& position, const Vector3& size = Math::one,
                                    Engine::Transform* parent = nullptr) {
        auto& box = Place(std::move(name), position, parent).AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// Its top is at y = 0.
    static Engine::BoxCollider& Floor() { return Box("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}); }

    static Engine::Rigidbody& BodyOn(Engine::Collider& collider) {
        return collider.Object().AddComponent<Engine::Rigidbody>();
    }

    static Engine::Rigidbody& Ball(const Vector3& position, float radius = 0.5f) {
        auto& sphere = Place("Ball", position).AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(radius);
        Engine::Rigidbody& body = BodyOn(sphere);
        body.SetMass(5.0f);
        // High enough for the fastest roll in use: 30 m/s on a radius of 0.5 is 60 rad/s.
        body.maxAngularVelocity = 100.0f;
        body.angularDamping = 0.0f;
        return body;
    }

    /// A ribbon 4 m wide through the points, a strip between each two.
    static Engine::Asset<Engine::Mesh> Ribbon(const std::vector<Vector3>& line) {
        auto mesh = std::make_shared<Engine::Mesh>();
        // This reference stays valid through the loop because no further submesh is added.
        auto& indices = mesh->Edit().submeshes.emplace_back();
        for (const Vector3& point : line) {
            const auto left = static_cast<std::uint32_t>(mesh->Read().positions.size());
            mesh->Edit().positions.insert(mesh->Edit().positions.end(),
                                          {point + Math::left * 2.0f, point + Math::right * 2.0f});
            // The second point has left = 2 and gives the triangles 0, 2, 3 and 0, 3, 1, which
            // face up when the line runs along +z. Neighbouring strips share their two vertices,
            // so there is no seam inside one mesh.
            if (left > 0) indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
        }
        mesh->Changed();
        return mesh;
    }

    /// Level, along +z from z = -10, in separate pieces of 10 m that share one mesh of 0.5 m strips.
    static void Road(int pieces) {
        std::vector<Vector3> line;
        for (int i = 0; i <= 20; ++i) line.emplace_back(0.0f, 0.0f, 0.5f * static_cast<float>(i));
        const auto mesh = Ribbon(line);
        // Starting at -1 lays one piece behind the origin, so Road(3) makes four pieces and covers
        // z from -10 to 30.
        for (int i = -1; i < pieces; ++i) {
            Place("Road", {0.0f, 0.0f, 10.0f * static_cast<float>(i)})
                .AddComponent<Engine::MeshCollider>()
                .SetSharedMesh(mesh);
        }
    }

    static void Roll(Engine::Rigidbody& ball, float speed) {
        ball.SetVelocity(Math::forward * speed);
        // Spin is speed / radius, and the factor 2 is 1 / 0.5. It is rolling without slip for a
        // ball of the default radius; one of another size would start out skidding.
        ball.SetAngularVelocity(Math::right * speed * 2.0f);
    }
};
