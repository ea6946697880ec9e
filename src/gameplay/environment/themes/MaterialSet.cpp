/*
 * Works on a set of any class through its list of slots, so checks and copies need no knowledge of
 * the particular materials.
 */
#include "gameplay/environment/themes/MaterialSet.h"

#include <algorithm>

#include "engine/render/Renderer.h"

MaterialSet::Materials MaterialSet::InDeclaredOrder() const {
    Materials materials;
    // One list of slots serves reading and writing, so it can't be const.
    for (const Slot& slot : const_cast<MaterialSet*>(this)->NamedSlots()) materials.push_back(*slot.material);
    return materials;
}

bool MaterialSet::IsValid() const {
    return std::ranges::count(InDeclaredOrder(), Material()) == 0;
}

bool MaterialSet::ContainsDefaultMaterials() const {
    return std::ranges::count(InDeclaredOrder(), placeholder) > 0;
}

void MaterialSet::CopyFrom(const MaterialSet& other) {
    // The source is read out in full before any slot is written. Slots pair up by position, so
    // both sets should be of one class; `at` throws if the source has fewer.
    const Materials source = other.InDeclaredOrder();
    const SlotList slots = NamedSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) *slots[i].material = source.at(i);
}

void Vessa::Dress(Engine::Renderer* renderer, const std::shared_ptr<const MaterialSet>& set) {
    if (renderer && set) renderer->SetSharedMaterials(set->Slots());
}
