#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

/// One draw call.
struct Batch {
    DrawList::Entry entry;
    std::vector<Matrix4> instances;
};

/// Orders a list's entries and packs them into few draw calls. Copies of one mesh are instanced; different meshes
/// that share a material and stand still are merged into one, which is kept on the card alone for as long as the same
/// ones show. Small ones that move are copied into one mesh afresh every frame, where that saves draws.
class Batcher {
public:
    /// Opaque batches come first, nearest first; the others follow, farthest first.
    std::vector<Batch> Pack(std::vector<DrawList::Entry> entries);
    /// Forgets the merged and gathered meshes that were not used since the last call.
    void EndFrame();

private:
    using Entries = std::span<const DrawList::Entry>;
    struct Merged {
        std::shared_ptr<Mesh> mesh;
        bool used = false;
    };

    void PackAlike(Entries alike, std::vector<Batch>& batches);
    void PackBlendedAlike(Entries alike, std::vector<Batch>& batches);
    Batch Merge(std::vector<const DrawList::Entry*> entries);
    Batch Gather(std::span<const Entries> runs);

    std::unordered_map<size_t, Merged> merged;
    /// The meshes that moving things were last gathered into, by what they look like, refilled every frame.
    std::unordered_map<size_t, Merged> gathered;
};

}  // namespace Engine
