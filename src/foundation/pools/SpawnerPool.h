#pragma once

#include <functional>
#include <vector>

#include "engine/core/Log.h"

namespace Vessa {

/// A list of handles, each free or in use, that grows on demand. It never touches the objects themselves.
template <class T>
class SpawnerPool {
public:
    /// Called only from `GetObject`, so by the pool's own holder.
    using CreateObject = std::function<T()>;

    explicit SpawnerPool(CreateObject create) : create(std::move(create)) {}

    /// The first free one that still exists, or a new one.
    T GetObject() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.object; });
        for (Entry& entry : entries) {
            if (!std::exchange(entry.isUsed, true)) return entry.object;
        }
        entries.push_back({create(), true});
        return entries.back().object;
    }

    void ReleaseObject(const T& anObject) {
        bool isKnown = false;
        for (Entry& entry : entries) {
            if (entry.object != anObject) continue;
            entry.isUsed = false;
            isKnown = true;
        }
        if (!isKnown) Engine::Log::Warning("Object not found in pool: {}", anObject ? anObject->Name() : "null");
    }

private:
    struct Entry {
        T object;
        bool isUsed;
    };

    std::vector<Entry> entries;
    CreateObject create;
};

}  // namespace Vessa
