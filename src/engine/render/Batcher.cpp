#include "engine/render/Batcher.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

using Entry = DrawList::Entry;

// Merging copies every vertex whenever one of the pieces comes into view or leaves it.
constexpr size_t mostIndicesToMerge = 6000;
constexpr size_t mostCopiesToMerge = 2;
// Gathering copies every vertex every frame, which costs less than a draw only for small pieces, and not many.
constexpr size_t mostIndicesToGather = 600;
constexpr size_t mostIndicesGathered = 6000;

bool IsMirrored(const Entry& entry) {
    return glm::determinant(glm::mat3(entry.item.matrix)) < 0.0f;
}

auto Look(const Entry& entry) {
    return std::tuple(entry.queue, entry.item.material, entry.item.overrides, entry.item.receiveShadows);
}

auto Shape(const Entry& entry) {
    return std::tuple(entry.item.mesh, entry.item.submesh, IsMirrored(entry));
}

size_t IndexCount(const Entry& entry) {
    return entry.item.mesh->IndexCount(entry.item.submesh);
}

/// The indices of a run of copies of one mesh.
size_t IndexCount(std::span<const Entry> copies) {
    return IndexCount(copies.front()) * copies.size();
}

/// Small enough to be copied afresh every frame.
bool SuitsGathering(std::span<const Entry> copies) {
    return IndexCount(copies.front()) <= mostIndicesToGather;
}

/// A draw of a mesh made of entries, in the place of the one that stands for them.
Batch Drawing(const Entry& first, const Mesh& mesh) {
    Batch batch{first, {Matrix4(1.0f)}};
    batch.entry.item.mesh = &mesh;
    batch.entry.item.submesh = 0;
    return batch;
}

/// Calls `visit` with each run of neighbours that have the same key. A custom entry stands alone.
template <class Key, class Visit>
void ForEachRun(std::span<const Entry> entries, Key key, Visit visit) {
    for (auto first = entries.begin(); first != entries.end();) {
        const auto last = std::find_if(first + 1, entries.end(), [&](const Entry& entry) {
            return first->custom || entry.custom || key(entry) != key(*first);
        });
        visit(std::span<const Entry>(first, last));
        first = last;
    }
}

Batch Instanced(std::span<const Entry> copies) {
    Batch batch{copies.front(), {}};
    for (const Entry& copy : copies) batch.instances.push_back(copy.item.matrix);
    return batch;
}

/// Fingerprints are summed, so they must differ in no regular way: with the submesh merely added, the tops of some
/// pieces would sum to the same as their rims.
size_t Fingerprint(const DrawItem& item) {
    const auto hash = [](const auto& value) {
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
    };
    return hash(std::array<size_t, 3>{hash(item.matrix), item.mesh->Revision(), static_cast<size_t>(item.submesh)});
}

/// Hands each value the first of its equals, so that what looks the same can share a draw. Each one is compared with
/// the others once, however many entries hold it.
template <class T>
class Equals {
public:
    void Share(const T*& value) {
        if (!value) return;
        const auto [known, isNew] = firstOf.try_emplace(value, value);
        if (isNew) {
            const auto same = std::ranges::find_if(distinct, [&](const T* other) { return *other == *value; });
            if (same == distinct.end()) {
                distinct.push_back(value);
            } else {
                known->second = *same;
            }
        }
        value = known->second;
    }

private:
    std::vector<const T*> distinct;
    std::unordered_map<const T*, const T*> firstOf;
};

/// Copies of a material, and renderers' overrides, that hold the same values as others look the same as those.
void ShareEqualLooks(std::vector<Entry>& entries) {
    Equals<Material> materials;
    Equals<MaterialProperties> overrides;
    for (Entry& entry : entries) {
        if (entry.custom) continue;
        materials.Share(entry.item.material);
        overrides.Share(entry.item.overrides);
    }
}

/// Mixes the parts of a key, each already hashed.
size_t Mixed(std::initializer_list<size_t> parts) {
    size_t key = 0;
    for (const size_t part : parts) key ^= part + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
    return key;
}

struct LookHash {
    size_t operator()(const decltype(Look(std::declval<const Entry&>()))& look) const {
        const auto& [queue, material, overrides, receiveShadows] = look;
        return Mixed({std::hash<int>()(queue), std::hash<const void*>()(material), std::hash<const void*>()(overrides),
                      static_cast<size_t>(receiveShadows)});
    }
};

size_t LookKey(const Entry& entry) {
    return LookHash()(Look(entry));
}

struct ShapeHash {
    size_t operator()(const std::pair<const Mesh*, int>& shape) const {
        return Mixed({std::hash<const void*>()(shape.first), std::hash<int>()(shape.second)});
    }
};

/// Puts entries that look alike next to one another, and copies of one mesh next to one another among them. Looks and
/// meshes go in the order that the list first names them, not by where they lie in memory: things that lie on one
/// another, as a card's face on its back far off, are drawn in the same order from one run to the next.
void SortAlikeTogether(std::span<Entry> entries) {
    // Ranked afresh every frame, for some hundreds of entries: hashed, as trees of them cost a third of the packing.
    std::unordered_map<decltype(Look(entries.front())), size_t, LookHash> lookRank;
    std::unordered_map<std::pair<const Mesh*, int>, size_t, ShapeHash> shapeRank;
    lookRank.reserve(entries.size());
    shapeRank.reserve(entries.size());
    struct Keyed {
        size_t look = 0;
        size_t shape = 0;
        float distance = 0.0f;
        size_t at = 0;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        keyed.push_back({lookRank.try_emplace(Look(entry), lookRank.size()).first->second,
                         shapeRank.try_emplace({entry.item.mesh, entry.item.submesh}, shapeRank.size()).first->second,
                         entry.distance, i});
    }
    std::ranges::sort(keyed, {}, [](const Keyed& k) { return std::tuple(k.look, k.shape, k.distance, k.at); });
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const Keyed& k : keyed) sorted.push_back(std::move(entries[k.at]));
    std::ranges::move(sorted, entries.begin());
}

}  // namespace

std::vector<Batch> Batcher::Pack(std::vector<Entry> entries) {
    ShareEqualLooks(entries);
    const auto firstBlended = std::stable_partition(
        entries.begin(), entries.end(), [](const Entry& entry) { return entry.queue <= RenderQueue::lastOpaque; });
    const std::span opaque(entries.begin(), firstBlended);
    const std::span blended(firstBlended, entries.end());

    std::vector<Batch> batches;
    SortAlikeTogether(opaque);
    ForEachRun(opaque, Look, [&](Entries alike) { PackAlike(alike, batches); });
    std::ranges::stable_sort(batches, {},
                             [](const Batch& batch) { return std::pair(batch.entry.queue, batch.entry.distance); });

    std::ranges::stable_sort(blended, {}, [](const Entry& entry) {
        return std::tuple(entry.item.sortingOrder, entry.queue, -entry.distance);
    });
    // Blended things keep their order: only neighbours that look alike share a draw, in which they keep it too.
    ForEachRun(blended, Look, [&](Entries alike) { PackBlendedAlike(alike, batches); });
    return batches;
}

void Batcher::PackBlendedAlike(Entries alike, std::vector<Batch>& batches) {
    std::vector<Entries> shapes;
    ForEachRun(alike, Shape, [&](Entries copies) { shapes.push_back(copies); });
    // A custom draw stands alone, so several shapes are all meshes.
    const auto indices = [](Entries copies) { return IndexCount(copies); };
    if (shapes.size() > 1 && std::ranges::all_of(shapes, SuitsGathering) &&
        std::transform_reduce(shapes.begin(), shapes.end(), size_t{0}, std::plus<>(), indices) <= mostIndicesGathered) {
        batches.push_back(Gather(shapes));
        return;
    }
    for (const Entries copies : shapes) batches.push_back(Instanced(copies));
}

void Batcher::PackAlike(Entries alike, std::vector<Batch>& batches) {
    const auto suitsMerging = [](const Entry& entry) {
        return entry.item.still && IndexCount(entry) <= mostIndicesToMerge;
    };
    std::vector<const Entry*> loners;
    std::vector<Entries> movers;
    size_t moverIndices = 0;
    ForEachRun(alike, Shape, [&](Entries copies) {
        if (copies.size() <= mostCopiesToMerge && std::ranges::all_of(copies, suitsMerging)) {
            for (const Entry& copy : copies) loners.push_back(&copy);
        } else if (!copies.front().item.still && SuitsGathering(copies) &&
                   moverIndices + IndexCount(copies) <= mostIndicesGathered) {
            movers.push_back(copies);
            moverIndices += IndexCount(copies);
        } else {
            batches.push_back(Instanced(copies));
        }
    });
    if (loners.size() == 1) batches.push_back(Instanced({loners.front(), 1}));
    if (loners.size() > 1) batches.push_back(Merge(std::move(loners)));
    // Copies of one mesh alone are drawn as well instanced.
    if (movers.size() == 1) batches.push_back(Instanced(movers.front()));
    if (movers.size() > 1) batches.push_back(Gather(movers));
}

Batch Batcher::Merge(std::vector<const Entry*> entries) {
    std::ranges::stable_sort(entries, {}, &Entry::distance);
    size_t key = 0;  // a sum, so that the order of the pieces doesn't matter
    for (const Entry* entry : entries) key += Fingerprint(entry->item);

    Merged& kept = merged[key];
    kept.used = true;
    if (!kept.mesh) {
        std::vector<Mesh::Piece> pieces;
        pieces.reserve(entries.size());
        for (const Entry* entry : entries)
            pieces.push_back({entry->item.mesh, entry->item.submesh, entry->item.matrix});
        kept.mesh = Mesh::Combine(pieces, true);
    }
    return Drawing(*entries.front(), *kept.mesh);
}

Batch Batcher::Gather(std::span<const Entries> runs) {
    std::vector<Mesh::Piece> pieces;
    const Entry* nearest = &runs.front().front();
    for (const Entries copies : runs) {
        for (const Entry& copy : copies) {
            pieces.push_back({copy.item.mesh, copy.item.submesh, copy.item.matrix});
            if (copy.distance < nearest->distance) nearest = &copy;
        }
    }
    // A look may be gathered more than once in a frame, as for a shadow map and a picture: each time has its mesh.
    size_t key = LookKey(*nearest);
    while (gathered[key].used) ++key;
    Merged& kept = gathered[key];
    kept.used = true;
    if (!kept.mesh) kept.mesh = std::make_shared<Mesh>();
    // What draws only depth, as a shadow map's casters, needs their shape alone.
    kept.mesh->BecomeCombined(pieces, nearest->item.material->IsKeywordEnabled(Material::depthOnlyKeyword));
    return Drawing(*nearest, *kept.mesh);
}

void Batcher::EndFrame() {
    for (auto* kept : {&merged, &gathered}) {
        std::erase_if(*kept, [](const auto& entry) { return !entry.second.used; });
        for (auto& [key, each] : *kept) each.used = false;
    }
    // A merged mesh never changes, and is found again by its pieces: once on the card, its lists are of no more use.
    for (auto& [key, each] : merged) {
        if (each.mesh->gpu.object) each.mesh->LetListsGo();
    }
}

}  // namespace Engine
