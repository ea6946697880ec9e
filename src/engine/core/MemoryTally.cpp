/*
 * Keeps one process-wide list of tallies, and moves a tally's totals by the difference whenever a
 * share changes.
 */
#include "engine/core/MemoryTally.h"

#include <utility>

namespace Engine {
namespace {

std::vector<const MemoryTally*>& Tallies() {
    static std::vector<const MemoryTally*> tallies;
    return tallies;
}

}  // namespace

MemoryTally::MemoryTally(std::string name) : name(std::move(name)) {
    Tallies().push_back(this);
}

const std::vector<const MemoryTally*>& MemoryTally::All() {
    return Tallies();
}

void MemoryTally::Share::Set(double newBytes) {
    // Counts only crossings of zero: 0 to 64 adds a thing, 64 to 128 leaves the count alone.
    if ((bytes > 0.0) != (newBytes > 0.0)) tally->things += newBytes > 0.0 ? 1 : -1;
    tally->bytes += newBytes - bytes;
    bytes = newBytes;
}

}  // namespace Engine
