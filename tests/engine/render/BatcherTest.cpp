#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/render/Batcher.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

std::shared_ptr<Mesh> Triangle() {
    auto mesh = std::make_shared<Mesh>();
    Mesh::Lists& lists = mesh->Edit();
    lists.positions = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    lists.submeshes = {{0, 1, 2}};
    mesh->Changed();
    return mesh;
}

// Two looks at the same distance, as a card's face and its back far off, lie on one another: whichever is drawn first
// shows. That must follow the order the list names them in, not which of the two lies lower in memory, or the same
// scene would show one in one run and the other in the next.
TEST(BatcherTest, LooksAtOneDistanceAreDrawnInTheOrderTheListNamesThem) {
    std::array<Material, 2> looks;
    looks[0].SetMainColor({1.0f, 0.0f, 0.0f, 1.0f});
    looks[1].SetMainColor({0.0f, 0.0f, 1.0f, 1.0f});
    const std::shared_ptr<Mesh> face = Triangle();
    const std::shared_ptr<Mesh> back = Triangle();
    for (const bool higherFirst : {false, true}) {
        const Material& first = looks[higherFirst ? 1 : 0];
        const Material& second = looks[higherFirst ? 0 : 1];
        std::vector<DrawList::Entry> entries;
        entries.push_back({.item = {.mesh = face.get(), .material = &first}, .distance = 40.0f});
        entries.push_back({.item = {.mesh = back.get(), .material = &second}, .distance = 40.0f});
        Batcher batcher;
        const std::vector<Batch> batches = batcher.Pack(std::move(entries));
        ASSERT_EQ(batches.size(), 2u) << higherFirst;
        EXPECT_EQ(batches[0].entry.item.material, &first) << higherFirst;
        EXPECT_EQ(batches[1].entry.item.material, &second) << higherFirst;
    }
}

}  // namespace
}  // namespace Engine
