/*
 * Fills the contact manifolds of active solid pairs and settles for active pairs, solid or
 * trigger, whether they touch. Solid touches either enter their manifold at once or wait in
 * `candidates`, which is sorted into runs of one shape and thinned, after which `touching` is read
 * off the manifolds. Trigger pairs get no manifold points; they are sampled backwards along the
 * last step's travel. Both paths use `touches` as scratch space and empty it first.
 */
#include "engine/physics/simulation/ContactFinder.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/PairTable.h"

namespace Engine::Simulation {
namespace {

constexpr std::size_t usualTouches = 256;
constexpr float leastRise = 0.002f;      // m above a kept contact's plane
constexpr float sameDirection = 0.999f;  // cosine
constexpr float sameSurface = 0.8f;      // cosine
constexpr int mostSamplesOnTheWay = 16;

bool IsSphere(const Fixture& fixture) {
    return fixture.shape.GetKind() == Shape::Kind::Sphere;
}

/// A sphere needs one contact with a plane; other shapes need all that agree with it.
bool Hides(const Touch& kept, const Touch& other, bool onSphere) {
    const bool rises = kept.normal.dot(other.point - kept.point) >= leastRise;
    const float alignment = kept.normal.dot(other.normal);
    // Points whose normals lie within about 2.6° of each other all stay, so a box can rest on
    // several corners of one face.
    if (!onSphere) return !rises && alignment < sameDirection;
    // In a dip the edges ahead do rise, but the ball will have turned with the surface before it gets there.
    return !rises || (alignment > sameSurface && other.distance > kept.distance + leastRise);
}

// The touch's point lies on B and its normal points towards A, so a distance of -0.01 puts A's
// point 1 cm beneath B's surface. Replacing a known point, rather than adding it again, keeps the
// impulse Bullet has stored with it.
void AddToManifold(Pair& pair, const Touch& touch) {
    const btVector3 onA = touch.point + touch.normal * touch.distance;
    btManifoldPoint point(pair.a->pose.invXform(onA), pair.b->pose.invXform(touch.point), touch.normal, touch.distance);
    point.m_positionWorldOnA = onA;
    point.m_positionWorldOnB = touch.point;
    if (const int known = pair.manifold.getCacheEntry(point); known >= 0) {
        pair.manifold.replaceContactPoint(point, known);
    } else {
        pair.manifold.addManifoldPoint(point);
    }
}

btVector3 TravelOf(const Fixture& fixture) {
    return fixture.body ? fixture.body->LastTravel() : btVector3(0, 0, 0);
}

}  // namespace

ContactFinder::ContactFinder() {
    touches.reserve(usualTouches);
    candidates.reserve(usualTouches);
}

void ContactFinder::FindSolidContacts(const PairTable& pairs) {
    candidates.clear();
    for (const auto& pair : pairs) {
        if (pair->active && !pair->isTrigger) Collect(*pair);
    }
    // `order` breaks ties: the sort is not stable, and which contact comes first decides which
    // others are dropped.
    std::ranges::sort(candidates, {},
                      [](const Candidate& c) { return std::tuple(c.pair->a->id, c.touch.distance, c.order); });
    for (auto first = candidates.begin(); first != candidates.end();) {
        const auto last =
            std::find_if(first, candidates.end(), [&](const Candidate& c) { return c.pair->a != first->pair->a; });
        KeepUnhidden({first, last});
        first = last;
    }
    // Has to follow the thinning: a pair whose new touches were all hidden counts as touching only
    // if older points remain in its manifold.
    for (const auto& pair : pairs) {
        if (pair->active && !pair->isTrigger) pair->touching = pair->manifold.getNumContacts() > 0;
    }
}

void ContactFinder::Collect(Pair& pair) {
    // Shapes with flat sides gather their points over several steps; a sphere's are complete each time.
    if (IsSphere(*pair.a)) {
        pair.manifold.clearManifold();
    } else {
        pair.manifold.refreshContactPoints(pair.a->pose, pair.b->pose);
    }
    touches.clear();
    FindTouches(pair.a->Placed(), pair.b->Placed(), contactReach, touches);
    // Touches that skip the filter neither hide others nor can be hidden.
    const bool filtered = IsSphere(*pair.a) || pair.b->shape.GetKind() == Shape::Kind::Triangles;
    for (const Touch& touch : touches) {
        if (filtered) {
            candidates.push_back({touch, &pair, candidates.size()});
        } else {
            AddToManifold(pair, touch);
        }
    }
}

void ContactFinder::KeepUnhidden(std::span<Candidate> ofOneShape) {
    const bool onSphere = IsSphere(*ofOneShape.front().pair->a);
    std::size_t keptCount = 0;
    // Kept candidates are packed at the front of the same span. `keptCount` never passes the
    // candidate being read, so no unread one is overwritten.
    for (const Candidate& candidate : ofOneShape) {
        const auto hides = [&](const Candidate& kept) { return Hides(kept.touch, candidate.touch, onSphere); };
        if (std::ranges::none_of(ofOneShape.first(keptCount), hides)) {
            AddToManifold(*candidate.pair, candidate.touch);
            ofOneShape[keptCount++] = candidate;
        }
    }
}

void ContactFinder::FindTriggerContacts(const PairTable& pairs) {
    for (const auto& pair : pairs) {
        if (pair->active && pair->isTrigger) pair->touching = MetOnTheWay(*pair);
    }
}

bool ContactFinder::MetOnTheWay(const Pair& pair) {
    const Fixture& trigger = pair.a->isTrigger ? *pair.a : *pair.b;
    const Fixture& solid = pair.a->isTrigger ? *pair.b : *pair.a;
    // Taken relative to the trigger, which can then be treated as standing still.
    const btVector3 travel = TravelOf(solid) - TravelOf(trigger);
    const btVector3 halfSize = solid.shape.HalfSize();
    const float spacing = halfSize[halfSize.minAxis()] / 2.0f;
    // With a smallest half size of 0.5 m and 1 m of travel, the spacing is 0.25 m and 5 samples
    // lie 0.2 m apart, from the end pose back to 0.8 m before it. The cap limits a long jump to 17
    // samples.
    const int samples = 1 + static_cast<int>(std::min<float>(travel.length() / spacing, mostSamplesOnTheWay));

    touches.clear();
    PlacedShape sample = solid.Placed();
    for (int i = 0; i < samples && touches.empty(); ++i) {
        FindTouches(sample, trigger.Placed(), 0.0f, touches);
        sample.pose.getOrigin() -= travel / static_cast<float>(samples);
    }
    return !touches.empty();
}

}  // namespace Engine::Simulation
