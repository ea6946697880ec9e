#pragma once

#include <cstdint>
#include <iterator>

namespace Vessa {

/// The entry at `index` of a table that repeats for ever, in both directions.
template <class Table>
auto Cycle(const Table& table, int64_t index) {
    const int64_t size = std::ssize(table);
    return table[static_cast<size_t>((index % size + size) % size)];
}

}  // namespace Vessa
