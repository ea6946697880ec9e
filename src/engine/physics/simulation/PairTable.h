#pragma once

#include <memory>
#include <vector>

#include "engine/physics/simulation/Pair.h"

namespace Engine::Simulation {

/// The pairs of fixtures that are near each other, carried from step to step and ordered by their fixtures' ids.
class PairTable {
public:
    PairTable();

    /// Names a pair for the next `Renew`; repeats do no harm.
    void Propose(Fixture& first, Fixture& second);
    /// Starts the proposed pairs that are new and ends those that have parted. Pairs at rest stay as they are.
    void Renew();
    /// Safe while the pairs are being walked.
    void Forget(const Fixture& fixture);

    [[nodiscard]] auto begin() const { return pairs.begin(); }
    [[nodiscard]] auto end() const { return pairs.end(); }

private:
    struct Proposal {
        std::uint64_t key;
        Fixture* first;
        Fixture* second;
    };

    std::unique_ptr<Pair> Start(const Proposal& proposal);
    void KeepOrEnd(std::unique_ptr<Pair> pair);

    std::vector<Proposal> proposals;
    std::vector<std::unique_ptr<Pair>> pairs;
    std::vector<std::unique_ptr<Pair>> renewed;
    std::vector<std::unique_ptr<Pair>> spare;
};

}  // namespace Engine::Simulation
