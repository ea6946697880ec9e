#pragma once

#include <span>
#include <vector>

#include "engine/physics/simulation/Narrowphase.h"

namespace Engine::Simulation {

class PairTable;
struct Pair;

/// Works out which of the active pairs touch, and where.
///
/// A shape on a road of triangles also meets the edges of the triangles beside it, whose normals lean towards it and
/// would throw a fast ball metres into the air. So each shape's contacts are taken nearest first, and one that does not
/// rise above the plane of a contact already kept is dropped. That clears the seams between separate pieces too.
class ContactFinder {
public:
    ContactFinder();

    /// Before the bodies move.
    void FindSolidContacts(const PairTable& pairs);
    /// After they have moved: a trigger is touched if it lay anywhere on the way.
    void FindTriggerContacts(const PairTable& pairs);

private:
    struct Candidate {
        Touch touch;
        Pair* pair;
        std::size_t order;
    };

    void Collect(Pair& pair);
    static void KeepUnhidden(std::span<Candidate> ofOneShape);
    bool MetOnTheWay(const Pair& pair);

    std::vector<Touch> touches;
    std::vector<Candidate> candidates;
};

}  // namespace Engine::Simulation
