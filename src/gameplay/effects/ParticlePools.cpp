/*
 * Keeps one pool for each recipe in a component on the pool parent and hands out effects from
 * them. The warm-up creates and prewarms the pools, and Take then finds one by its recipe and
 * returns the wanted component of an instance. The getters for the explosion and the bats cloud
 * load their objects directly, so they work without the warm-up.
 */
#include "gameplay/effects/ParticlePools.h"

#include "foundation/pools/LocalGameObjectPool.h"
#include "foundation/pools/PoolParent.h"
#include "foundation/resources/ResourceHandler.h"

namespace ResourceHandler {
namespace {

using namespace Engine;
using namespace Vessa;

struct PoolRecipe {
    std::string_view name;
    std::string_view path;
    int capacity;
    int maxIdle;
    int prewarmed;
};

constexpr PoolRecipe puff{"ParticlePuff", "Fx/ParticlePuff/ParticlePuffPrefab", 3, 10, 2};
constexpr PoolRecipe hit{"ParticleHit", "Fx/ParticleHit/ParticleHitPrefab", 3, 10, 2};
constexpr PoolRecipe pickup{"ParticlePickup", "Fx/ParticlePickup/ParticlePickupPrefab", 3, 10, 2};
constexpr PoolRecipe clover{"ParticlePickupClover", "Fx/ParticlePickup/ParticlePickupCloverPrefab", 3, 10, 2};
constexpr PoolRecipe confetti{"ParticleConfetti", "Fx/ParticlesConfetti/ParticleConfettiPrefab", 1, 1, 1};
constexpr PoolRecipe explosion{"ParticleExplosion", "Fx/ParticlesExplosion/ParticleExplosionPrefab", 2, 7, 1};

/// A component, so that the pools go with the scene that their instances are in.
class ParticlePools final : public Component {
public:
    // The key is the recipe's address, not its content, so lookups must pass the constants above;
    // a copy of one would not be found.
    std::map<const PoolRecipe*, LocalGameObjectPool> byRecipe;
};

Ref<ParticlePools> pools;

template <class Effect>
Ref<Effect> Take(const PoolRecipe& recipe) {
    // at() throws for an unknown key, so a recipe used here must also be in the warm-up's list.
    if (pools) return pools->byRecipe.at(&recipe).Get()->GetComponent<Effect>();
    Log::Error("{} Pool is null!", recipe.name);
    return nullptr;
}

}  // namespace

void WarmupParticlesAsync(const Action<>& onComplete) {
    Transform& parent = PoolParent();
    pools = parent.Object().GetOrAddComponent<ParticlePools>();
    // On a repeated warm-up the component may already hold pools, and try_emplace would leave
    // those in place.
    pools->byRecipe.clear();
    for (const PoolRecipe* recipe : {&puff, &hit, &pickup, &clover, &confetti, &explosion}) {
        pools->byRecipe.try_emplace(recipe, std::string(recipe->path), &parent, recipe->capacity, recipe->maxIdle);
        // For puff this makes 2 instances ahead of use, in a pool with a capacity of 3 and at most
        // 10 idle.
        pools->byRecipe.at(recipe).Prewarm(recipe->prewarmed);
    }
    onComplete();
}

Ref<ParticlePuff> GetParticlePuff() {
    return Take<ParticlePuff>(puff);
}

Ref<ParticleHit> GetParticleHit() {
    return Take<ParticleHit>(hit);
}

Ref<ParticlePickup> GetParticlePickup() {
    return Take<ParticlePickup>(pickup);
}

Ref<ParticlePickup> GetParticlePickupClover() {
    return Take<ParticlePickup>(clover);
}

void ShowPickupSparkle(Transform* camera, const Vector3& position, float scale, bool clover) {
    const Ref<ParticlePickup> sparkle = clover ? GetParticlePickupClover() : GetParticlePickup();
    if (!sparkle) return;
    Transform& transform = sparkle->GetTransform();
    // The parent comes first, so that the position set next holds whatever the change of parent
    // did to the transform.
    if (camera) transform.SetParent(camera);
    transform.SetPosition(position);
    // Set on every use, because a reused sparkle still has the multipliers of its last one.
    sparkle->SetScale(scale);
}

Ref<ParticleConfetti> GetParticleConfetti() {
    return Take<ParticleConfetti>(confetti);
}

Ref<ParticleExplosion> GetParticleExplosion() {
    return LoadComponent<ParticleExplosion>(explosion.path);
}

Ref<SceneObject> LoadParticleBatsCloud() {
    return LoadObject("Fx/BatsCloud/BatsCloudPrefab");
}

}  // namespace ResourceHandler
