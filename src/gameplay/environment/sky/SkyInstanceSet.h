#pragma once

#include <array>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"

class SkyboxManager;

namespace Vessa {

class Environment;

/// The 3D skies that a portal keeps for the worlds on its two sides, so that its window can show the world ahead and a
/// crossing only hands a sky over. It owns the skies it holds.
class SkyInstanceSet {
public:
    SkyInstanceSet() = default;
    SkyInstanceSet(const SkyInstanceSet&) = delete;
    SkyInstanceSet& operator=(const SkyInstanceSet&) = delete;
    ~SkyInstanceSet() = default;

    [[nodiscard]] bool AnyReady() const;
    /// The environment's sky, made when there is room for it; none for a world without a 3D sky.
    Engine::Ref<SkyboxManager> Request(const Engine::Asset<Environment>& environment);
    /// Makes the environment's sky now when it is not held yet.
    void Preload(const Engine::Asset<Environment>& environment);
    /// Keeps a sky handed back at a crossing; false when there is no room or it is no sky of these worlds.
    bool Adopt(const Engine::Asset<Environment>& environment, const Engine::Ref<SkyboxManager>& sky);
    /// Hands the environment's sky over, or none.
    Engine::Ref<SkyboxManager> Take(const Environment* environment);
    /// Lets go of every sky but those of the two worlds.
    void Retain(const Environment* a, const Environment* b);
    void Retain(std::string_view idA, std::string_view idB);
    void Clear();

private:
    struct Entry {
        Engine::Asset<Environment> env;
        Engine::Ref<SkyboxManager> sky;
    };

    Entry* Find(const Environment* environment);
    Entry* Free();
    static void ClearEntry(Entry& entry);

    std::array<Entry, 2> entries;
};

}  // namespace Vessa
