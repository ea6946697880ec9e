#pragma once

#include <vector>

namespace TelvaneX::Utils {

/// Drops entries from the front until at most `count` are left.
template <class T>
void KeepNewest(std::vector<T>& list, int count) {
    if (std::ssize(list) > count) list.erase(list.begin(), list.end() - count);
}

}  // namespace TelvaneX::Utils
