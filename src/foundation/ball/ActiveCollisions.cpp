/*
 * Keeps a body's contacts in a list that is searched by collider. Adding and removing both go
 * through Find, which is what holds each live collider to one record. The queries walk the whole
 * list and change nothing in it.
 */
#include "foundation/ball/ActiveCollisions.h"

#include <algorithm>

namespace TelvaneX {

using Engine::Collision;

ActiveCollisions::ActiveCollisions() {
    constexpr std::size_t usualCount = 8;
    collisions.reserve(usualCount);
}

std::vector<Collision>::iterator ActiveCollisions::Find(const Engine::Collider* collider) {
    // Without this test, a null argument could match a record whose collider is gone.
    if (!collider) return collisions.end();
    return std::ranges::find(collisions, collider, [](const Collision& known) { return known.collider.Get(); });
}

bool ActiveCollisions::TryToAddCollision(const Collision& collision, bool forceUpdate) {
    const auto known = Find(collision.collider);
    if (known == collisions.end()) {
        collisions.push_back(collision);
        return true;
    }
    if (forceUpdate) *known = collision;
    // For a known collider, true means that its record was replaced.
    return forceUpdate;
}

bool ActiveCollisions::TryToRemoveCollision(const Collision& collision) {
    return TryToRemoveCollisionCollider(collision.collider);
}

bool ActiveCollisions::TryToRemoveCollisionCollider(const Engine::Collider* collider) {
    const auto known = Find(collider);
    if (known == collisions.end()) return false;
    // Erasing shifts the later records down, which keeps them in the order they began.
    collisions.erase(known);
    return true;
}

void ActiveCollisions::GetCollisionsWithLayerMask(Engine::LayerMask layerMask, std::vector<Collision>& holder) const {
    // The old content goes first, so a caller can reuse one vector for many queries.
    holder.clear();
    for (const Collision& collision : collisions) {
        if (collision.collider && layerMask.Contains(collision.Object().Layer())) holder.push_back(collision);
    }
}

bool ActiveCollisions::HasCollisionWithTag(std::string_view tag) const {
    return std::ranges::any_of(
        collisions, [&](const Collision& known) { return known.collider && known.collider->CompareTag(tag); });
}

void ActiveCollisions::DebugLogContacts() {
    std::string text = collisions.empty() ? "[NONE]" : "";
    for (const Collision& collision : collisions) {
        if (collision.collider) text += "[" + collision.Object().Name() + "]     ";
    }
    // A contact held for many frames is logged once. The stored text starts empty, so a first call
    // without contacts logs "[NONE]".
    if (text != oldDebugOutput) Engine::Log::Info("{}at frame:{}", text, Engine::Time::FrameCount());
    oldDebugOutput = std::move(text);
}

}  // namespace TelvaneX
