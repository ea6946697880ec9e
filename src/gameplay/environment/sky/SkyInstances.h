#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

class SkyboxManager;

namespace Vessa {

class Environment;

/// Makes worlds' 3D skies, keeps the idle ones in an inactive holder under the environment setter, and destroys the
/// discarded ones a few frames later, so that a sky given up in one frame can still be handed back in the next.
class SkyInstances {
public:
    static constexpr int DestroyDelayFrames = 3;

    /// A new, inactive instance of the environment's 3D sky, or none.
    static Engine::Ref<SkyboxManager> InstantiateSync(const Engine::Asset<Environment>& environment);
    static void Park(SkyboxManager& sky);
    static void Activate(SkyboxManager& sky);
    static void DiscardLater(SkyboxManager& sky);
    /// Destroys the discarded skies whose time has come.
    static void FlushDeferred();

    /// While the application quits, or outside play.
    [[nodiscard]] static bool IsTearingDown();
    /// Made on first use under the environment setter; none while tearing down.
    [[nodiscard]] static Engine::Transform* Parking();
    [[nodiscard]] static Engine::Transform* Root();
    [[nodiscard]] static int DeferredCount();
};

}  // namespace Vessa
