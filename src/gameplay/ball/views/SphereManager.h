#pragma once

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Transform;
}

namespace Vessa {

class VisualSphereGameController;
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
    static Engine::Ref<VisualSphereGameController> PrepareForGame(VisualSphereView& view);
    // TODO(ball collection): the garage, spawnpoint, lives, screen and render-texture controllers

    [[nodiscard]] const std::vector<Engine::Ref<VisualSphereView>>& Views() const { return sphereViews; }

private:
    Engine::Ref<Engine::Transform> spheresViewParent;
    std::vector<Engine::Ref<VisualSphereView>> sphereViews;
};

}  // namespace Vessa
