/*
 * Carries contacts from step to step by merging two lists sorted by key: last step's pairs and the
 * pairs proposed since. A known pair keeps its Pair object and with it the manifold, a new one
 * takes a spare, and one that was not proposed goes through KeepOrEnd. Each merge uses up its
 * proposals.
 */
#include "engine/physics/simulation/PairTable.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Body.h"

namespace Engine::Simulation {
namespace {

constexpr std::size_t usualPairs = 128;

/// What leant on something that has gone must notice.
void Part(Pair& pair) {
    for (const Fixture* fixture : {pair.a, pair.b}) {
        if (pair.touching && fixture && fixture->body) fixture->body->Wake();
    }
    pair.touching = false;
    pair.manifold.clearManifold();
}

}  // namespace

PairTable::PairTable() {
    proposals.reserve(usualPairs);
    pairs.reserve(usualPairs);
    renewed.reserve(usualPairs);
    spare.resize(usualPairs);
    std::ranges::generate(spare, [] { return std::make_unique<Pair>(); });
}

void PairTable::Propose(Fixture& first, Fixture& second) {
    // The smaller id fills the upper half, so both orders of a pair give one key: ids 7 and 3 give
    // 3 * 2^32 + 7. An id must fit in 32 bits.
    const auto [older, newer] = first.id < second.id ? std::pair(&first, &second) : std::pair(&second, &first);
    proposals.push_back({std::uint64_t{older->id} << 32U | newer->id, older, newer});
}

void PairTable::Renew() {
    std::ranges::sort(proposals, {}, &Proposal::key);
    // std::unique rather than its ranges form, whose subrange clang-tidy cannot check against this library.
    const auto sameKey = [](const Proposal& a, const Proposal& b) { return a.key == b.key; };
    proposals.erase(std::unique(proposals.begin(), proposals.end(), sameKey), proposals.end());

    // Old keys 2, 5, 9 and proposals 5, 7: 2 and 9 go to KeepOrEnd, 5 moves over and 7 is started.
    // Appending in rising order keeps the result sorted for the next merge.
    auto old = pairs.begin();
    for (const Proposal& proposal : proposals) {
        for (; old != pairs.end() && (*old)->key < proposal.key; ++old) KeepOrEnd(std::move(*old));
        const bool known = old != pairs.end() && (*old)->key == proposal.key;
        renewed.push_back(known ? std::move(*old++) : Start(proposal));
        renewed.back()->active = true;
    }
    for (; old != pairs.end(); ++old) KeepOrEnd(std::move(*old));
    pairs.swap(renewed);
    renewed.clear();
    proposals.clear();
}

std::unique_ptr<Pair> PairTable::Start(const Proposal& proposal) {
    if (spare.empty()) spare.push_back(std::make_unique<Pair>());
    std::unique_ptr<Pair> pair = std::move(spare.back());
    spare.pop_back();

    const bool inOrder = proposal.first->shape.GetKind() <= proposal.second->shape.GetKind();
    pair->key = proposal.key;
    pair->a = inOrder ? proposal.first : proposal.second;
    pair->b = inOrder ? proposal.second : proposal.first;
    pair->colliderA = pair->a->collider;
    pair->colliderB = pair->b->collider;
    pair->isTrigger = pair->a->isTrigger || pair->b->isTrigger;
    ++pair->a->pairCount;
    ++pair->b->pairCount;
    return pair;
}

void PairTable::KeepOrEnd(std::unique_ptr<Pair> pair) {
    pair->active = false;
    // World proposes pairs for what moves or was displaced, so two inactive fixtures can lean on
    // each other without being proposed; their contact is left as it is.
    const bool atRest = pair->IsWhole() && !pair->a->IsActive() && !pair->b->IsActive();
    if (!atRest) Part(*pair);
    // A contact that has just ended stays in the table while reported is set, so that Report can
    // still send the exit hooks.
    if (pair->touching || pair->reported) {
        renewed.push_back(std::move(pair));
        return;
    }
    for (Fixture* fixture : {pair->a, pair->b}) {
        if (fixture) --fixture->pairCount;
    }
    Part(*pair);
    spare.push_back(std::move(pair));
}

void PairTable::Forget(const Fixture& fixture) {
    if (fixture.pairCount == 0) return;
    for (const auto& pair : pairs) {
        if (pair->a == &fixture || pair->b == &fixture) {
            // Part has to come first: it wakes the bodies through both pointers, and one of them
            // is cleared next.
            Part(*pair);
            (pair->a == &fixture ? pair->a : pair->b) = nullptr;
        }
    }
}

}  // namespace Engine::Simulation
