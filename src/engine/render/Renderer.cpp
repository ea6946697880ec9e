/*
 * Keeps the list of layers in step with the roster as renderers are enabled, disabled or moved
 * between layers, and turns a slot's material and overrides into a draw item. Both lists grow at
 * the end and shrink at the same place, so an index into one fits the other.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

std::vector<int> layers;

/// Where the renderer stands in `Renderer::All()`, or -1.
std::ptrdiff_t PlaceOf(const Renderer* renderer) {
    const auto& all = Renderer::All();
    const auto found = std::ranges::find(all, renderer);
    return found == all.end() ? -1 : found - all.begin();
}

}  // namespace

const std::vector<int>& Renderer::Layers() {
    return layers;
}

void Renderer::OnEnable() {
    Roster::OnEnable();
    layers.push_back(Object().Layer());
}

void Renderer::OnDisable() {
    // The place must be found before the roster drops this renderer; afterwards the search would
    // give -1 and its layer would stay behind, shifting the pairs that follow.
    const std::ptrdiff_t place = PlaceOf(this);
    Roster::OnDisable();
    if (place >= 0) layers.erase(layers.begin() + place);
}

void Renderer::OnLayerChanged() {
    if (const std::ptrdiff_t place = PlaceOf(this); place >= 0) layers[static_cast<size_t>(place)] = Object().Layer();
}

void Renderer::Describe(Fields& fields) {
    // Both names fill the same slots.
    fields("material", slots)("materials", slots);
    fields("castShadows", castShadows)("receiveShadows", receiveShadows)("sortingOrder", sortingOrder);
}

Asset<Material> Renderer::SharedMaterial(int slot) const {
    // A negative slot turns into a huge unsigned number, so it gives null as well.
    return static_cast<size_t>(slot) < slots.size() ? slots[slot] : nullptr;
}

void Renderer::SetSharedMaterial(Asset<Material> material, int slot) {
    if (static_cast<size_t>(slot) >= slots.size()) slots.resize(slot + 1);
    slots[slot] = std::move(material);
}

Asset<Material> Renderer::OwnMaterial(int slot) {
    Asset<Material> current = SharedMaterial(slot);
    if (!current || std::ranges::count(ownCopies, current) > 0) return current;
    // A count of one means that only this list still holds the copy, because its slot has since
    // been given another material.
    std::erase_if(ownCopies, [](const Asset<Material>& copy) { return copy.use_count() == 1; });
    return slots[slot] = ownCopies.emplace_back(current->Copy());
}

const Renderer::Materials& Renderer::OwnMaterials() {
    for (int slot = 0; slot < std::ssize(slots); ++slot) OwnMaterial(slot);
    return slots;
}

DrawItem Renderer::Item(const Mesh& mesh, const Matrix4& matrix, int slot, int submesh) const {
    DrawItem item{&mesh, submesh, SharedMaterial(slot).get(), matrix, nullptr, sortingOrder, receiveShadows};
    // The slot's own set is looked up last, so it wins. It replaces the general set whole; the two
    // are not merged.
    for (const int key : {allSlots, slot}) {
        const auto found = overrides.find(key);
        if (found != overrides.end() && !found->second.IsEmpty()) item.overrides = &found->second;
    }
    return item;
}

void FieldTraits<Renderer::Slots>::Read(Renderer::Slots& slots, const Json& json, const ReadContext& context) {
    slots.clear();
    for (const Json& entry : json.IsArray() ? json.Elements() : std::vector{json}) {
        ReadValue(slots.emplace_back(), entry, context);
    }
}

}  // namespace Engine
