#pragma once

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Vessa {

class VisualSphereBaseController;
class VisualSphereGameController;
class VisualSphereGarageController;
class VisualSphereLifeController;
class VisualSphereLifeRTController;
class VisualSphereRTController;
class VisualSphereSpawnpointController;
class VisualSphereUIController;
class VisualSphereUIPrizeController;
class VisualSphereView;

/// Owns the ball views of the running game. It hands out a view of a model, parks released ones out of sight to hand
/// out again, and attaches the controller that says how a view is used.
class SphereManager final : public Engine::Owner {
public:
    /// Makes the parking place, and a parked view of each model listed.
    void Init(const std::vector<VessaSphereModels>& models = {});

    /// A new view outside the manager's list; nothing, and an error, for a model that has no details.
    static Engine::Ref<VisualSphereView> CreateVisualSphere(VessaSphereModels model, const std::string& playerName);
    /// A parked view of the model, or a new one, with its parts loading.
    Engine::Ref<VisualSphereView> GetSphereView(VessaSphereModels model);
    void ReleaseSphereView(Engine::Ref<VisualSphereView> view);

    static void ClearControllers(VisualSphereView* view);
    // Each attaches the one controller of a use, in place of any other.
    static Engine::Ref<VisualSphereGameController> PrepareForGame(VisualSphereView& view);
    static Engine::Ref<VisualSphereGarageController> PrepareForGarage(VisualSphereView& view);
    /// A spare ball to collect on a spawnpoint.
    static Engine::Ref<VisualSphereSpawnpointController> PrepareForSpawnpoint(VisualSphereView& view,
                                                                              Engine::Transform& parent);
    static Engine::Ref<VisualSphereLifeController> PrepareForLife(VisualSphereView& view, const Vector3& screenPos,
                                                                  Engine::Ref<Engine::Camera> camTransition,
                                                                  Engine::Ref<Engine::Camera> camFinal, int slotIndex);
    static Engine::Ref<VisualSphereUIController> PrepareForUI(VisualSphereView& view, const Vector3& screenPos,
                                                              Engine::Ref<Engine::Camera> cam, const Vector3& scale,
                                                              float camDistance);
    static Engine::Ref<VisualSphereUIController> PrepareForUI(VisualSphereView& view, const Vector3& screenPos,
                                                              Engine::Ref<Engine::Camera> cam, float scale,
                                                              float camDistance);
    /// The worlds collection's next prize ball, turning over its slot.
    static Engine::Ref<VisualSphereUIPrizeController> PrepareForUIPrize(VisualSphereView& view,
                                                                        const Vector3& screenPos,
                                                                        Engine::Ref<Engine::Camera> cam, float scale,
                                                                        float camDistance);
    /// Nothing in the game draws a ball this way yet.
    static Engine::Ref<VisualSphereRTController> PrepareForRT(VisualSphereView& view, Engine::Ref<Engine::Camera> cam);
    /// The ball of the lives display's picture, which the run's HUD lays there.
    static Engine::Ref<VisualSphereLifeRTController> PrepareForLifeRT(VisualSphereView& view,
                                                                      Engine::Transform& parent);
    static Engine::Ref<VisualSphereBaseController> PrepareForMisc(VisualSphereView& view);

    [[nodiscard]] const std::vector<Engine::Ref<VisualSphereView>>& Views() const { return sphereViews; }

private:
    Engine::Ref<Engine::Transform> spheresViewParent;
    std::vector<Engine::Ref<VisualSphereView>> sphereViews;
};

}  // namespace Vessa
