/*
 * Hands out slots from a fixed table, reusing freed ones first through a list linked by index.
 * Beginning and ending each raise the slot's generation, so it is odd while an owner lives, and
 * old handles stop matching.
 */
#include "engine/core/Lifetime.h"

#include <stdexcept>

namespace Engine {
namespace {

// Slot 0 is never handed out, so it can mark the list's end.
constexpr std::uint32_t noSlot = 0;
std::uint32_t firstFree = noSlot;
std::uint32_t slotsUsed = 1;
std::uint32_t live = 0;

}  // namespace

Lifetime::Slot Lifetime::slots[slotCount];

Lifetime Lifetime::Begin() {
    Lifetime lifetime;
    if (firstFree != noSlot) {
        lifetime.index = firstFree;
        firstFree = slots[firstFree].nextFree;
    } else if (slotsUsed < slotCount) {
        lifetime.index = slotsUsed++;
    } else {
        throw std::length_error("Too many live objects");
    }
    lifetime.generation = ++slots[lifetime.index].generation;
    ++live;
    return lifetime;
}

void Lifetime::End() const {
    // Makes a second end harmless, as when `EndLifetime` ran before the destructor.
    if (!IsAlive()) return;
    ++slots[index].generation;
    slots[index].nextFree = firstFree;
    firstFree = index;
    --live;
}

std::uint32_t Lifetime::LiveCount() {
    return live;
}

const Owner& Forever() {
    static const Owner owner;
    return owner;
}

}  // namespace Engine
