#include "engine/physics/simulation/ColliderTree.h"

#include <algorithm>
#include <utility>

#include "engine/physics/simulation/Fixture.h"

namespace Engine::Simulation {
namespace {

constexpr float leafSlack = 0.25f;  // m that a fixture can move before the tree changes
constexpr int fewestInsertsToBalance = 128;

struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<Fixture*>& into) : found(into) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        if (auto* fixture = static_cast<Fixture*>(leaf->data); fixture->IsPresent()) found.push_back(fixture);
    }

    std::vector<Fixture*>& found;
};

}  // namespace

void ColliderTree::Place(Fixture& fixture) {
    btDbvtVolume bounds = fixture.shape.Bounds(fixture.pose);
    if (fixture.leaf) {
        tree.update(fixture.leaf, bounds, leafSlack);
        return;
    }
    fixture.leaf = tree.insert(bounds, &fixture);
    // A course arrives piece after piece along a line, which would grow the tree into a list.
    if (++insertsSinceBalance > std::max(fewestInsertsToBalance, tree.m_leaves / 4)) {
        insertsSinceBalance = 0;
        tree.optimizeTopDown(/*bu_treshold=*/4);
    }
}

void ColliderTree::Remove(Fixture& fixture) {
    if (fixture.leaf) tree.remove(std::exchange(fixture.leaf, nullptr));
}

void ColliderTree::Gather(const btDbvtVolume& region, std::vector<Fixture*>& found) {
    found.clear();
    Collector collector(found);
    tree.collideTVNoStackAlloc(tree.m_root, region, stack, collector);
    std::ranges::sort(found, {}, &Fixture::id);
}

}  // namespace Engine::Simulation
