#pragma once

#include <random>
#include <utility>

namespace Vessa::AI::ListExtensionMethods {

/// The generator that every shuffle shares, seeded from the clock when first used.
inline std::mt19937& Generator() {
    static std::mt19937 rng(std::random_device{}());
    return rng;
}

/// Fisher–Yates from the end; a list of 0 or 1 element draws nothing.
template <class List, class Generator>
void Shuffle(List& list, Generator& rng) {
    auto n = list.size();
    while (n > 1) {
        const auto k = std::uniform_int_distribution<decltype(n)>(0, n - 1)(rng);
        --n;
        using std::swap;
        swap(list[k], list[n]);
    }
}

template <class List>
void Shuffle(List& list) {
    Shuffle(list, Generator());
}

}  // namespace Vessa::AI::ListExtensionMethods
