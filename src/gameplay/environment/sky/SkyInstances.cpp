/*
 * Creates sky objects under an inactive parking object, moves them between it and the setter's
 * root, and delays their destruction. The parking transform and the queue of discarded skies are
 * per-run state. DiscardLater only queues a sky; it is destroyed when FlushDeferred is called
 * after enough frames have passed.
 */
#include "gameplay/environment/sky/SkyInstances.h"

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkyboxManager.h"

namespace Vessa {
namespace {

constexpr std::string_view parkingName = "SkyParking";

struct Deferred {
    Engine::Ref<SkyboxManager> sky;
    int frame = 0;
};

struct State {
    std::vector<Deferred> deferred;
    Engine::Ref<Engine::Transform> parking;
};

State& Instances() {
    return Engine::PerRun<State>();
}

}  // namespace

bool SkyInstances::IsTearingDown() {
    return Engine::Application::IsQuitting() || !Engine::Scene::IsPlaying();
}

// The scene's setter, found or made, so that a sky made ahead of the first world's set-up has a home.
Engine::Transform* SkyInstances::Root() {
    // Tested before instance(), which could otherwise make a setter during shutdown.
    if (IsTearingDown()) return nullptr;
    return &EnvironmentSetter::instance().GetTransform().Root();
}

Engine::Transform* SkyInstances::Parking() {
    State& state = Instances();
    if (state.parking) return state.parking;
    Engine::Transform* root = IsTearingDown() ? nullptr : Root();
    if (!root) return nullptr;
    Engine::SceneObject& parking = Engine::SceneObject::Create(std::string(parkingName), root);
    // Switched off before anything is put in it, so a template instanced here starts inactive in
    // the scene.
    parking.SetActive(false);
    state.parking = parking.GetTransform();
    return state.parking;
}

Engine::Ref<SkyboxManager> SkyInstances::InstantiateSync(const Engine::Asset<Environment>& environment) {
    Engine::Transform* parking = Parking();
    if (!parking || !environment || !environment->skyboxManagerTemplate) return nullptr;
    Engine::SceneObject& made = environment->skyboxManagerTemplate->Instantiate(parking);
    made.SetName("Sky " + environment->ID());
    const Engine::Ref<SkyboxManager> sky = made.GetComponent<SkyboxManager>();
    if (!sky) {
        Engine::Log::Error("The 3D sky of {} has no SkyboxManager", environment->ID());
        // The instance is already in the scene, so it has to be destroyed rather than just
        // dropped.
        Engine::Destroy(made);
        return nullptr;
    }
    // SkyRenderer binds a sky only when this source matches the environment it shows.
    sky->SetSourceEnvironment(environment);
    return sky;
}

// Under the holder a sky is inactive through its parent and keeps its own active flag. Only the
// fallback clears that flag, which is why Activate checks it after moving the sky.
void SkyInstances::Park(SkyboxManager& sky) {
    if (IsTearingDown()) return;
    if (Engine::Transform* parking = Parking())
        sky.GetTransform().SetParent(parking, false);
    else
        sky.Object().SetActive(false);
}

void SkyInstances::Activate(SkyboxManager& sky) {
    if (Engine::Transform* root = Root(); root && sky.GetTransform().Parent() != root)
        sky.GetTransform().SetParent(root, false);
    if (!sky.Object().IsActiveSelf()) sky.Object().SetActive(true);
}

void SkyInstances::DiscardLater(SkyboxManager& sky) {
    if (IsTearingDown() || !Parking()) return sky.Discard();
    sky.Unbind();
    Park(sky);
    Instances().deferred.push_back({sky, Engine::Time::FrameCount()});
}

void SkyInstances::FlushDeferred() {
    std::vector<Deferred>& deferred = Instances().deferred;
    const int now = Engine::Time::FrameCount();
    for (auto it = deferred.rbegin(); it != deferred.rend();) {
        // With a delay of 3, a sky discarded in frame 100 is due from frame 103. Entries whose sky
        // is already gone are due at once.
        const bool due = !it->sky || now - it->frame >= DestroyDelayFrames;
        if (due && it->sky) it->sky->Discard();
        // Walking backwards, `std::next(it).base()` points at the current element itself. Erasing
        // b from a, b, c returns the place of c, and the reverse iterator made from that reads a
        // next.
        it = due ? std::reverse_iterator(deferred.erase(std::next(it).base())) : std::next(it);
    }
}

int SkyInstances::DeferredCount() {
    return static_cast<int>(Instances().deferred.size());
}

}  // namespace Vessa
