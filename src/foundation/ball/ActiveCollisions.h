#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/Layers.h"

namespace TelvaneX {

/// The contacts that a body has now: one record for each collider, in the order they began.
class ActiveCollisions {
public:
    ActiveCollisions();

    /// False when the collider is known already and `forceUpdate` does not ask for its record to be replaced.
    bool TryToAddCollision(const Engine::Collision& collision, bool forceUpdate);
    bool TryToRemoveCollision(const Engine::Collision& collision);
    bool TryToRemoveCollisionCollider(const Engine::Collider* collider);
    void RemoveAllCollisions() { collisions.clear(); }

    // These two skip records whose collider has been destroyed.
    void GetCollisionsWithLayerMask(Engine::LayerMask layerMask, std::vector<Engine::Collision>& holder) const;
    [[nodiscard]] bool HasCollisionWithTag(std::string_view tag) const;

    [[nodiscard]] const std::vector<Engine::Collision>& GetCollisions() const { return collisions; }
    [[nodiscard]] int GetCollisionsCount() const { return static_cast<int>(collisions.size()); }

    /// Logs the names of what is touched, whenever they change.
    void DebugLogContacts();

private:
    std::vector<Engine::Collision>::iterator Find(const Engine::Collider* collider);

    std::vector<Engine::Collision> collisions;
    std::string oldDebugOutput;
};

}  // namespace TelvaneX
