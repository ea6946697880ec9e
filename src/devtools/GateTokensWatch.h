#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace TelvaneX {
class MouseOrbitPoseProvider;
}  // namespace TelvaneX

class PortalTokenAnimation;

namespace Vessa {

class FinishGateWorldTokens;
class ObjectPooler;
class UIButton;

/// Wires the scene "GateTokens": a finish gate whose world tokens its buttons start, send flying, close into the
/// portal and stop; balloons that TAKE draws from a pool and GIVE BACK returns to it; and a camera that the mouse
/// orbits round the gate.
class GateTokensWatch final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;
    void Take();
    void GiveBack();

    Engine::Ref<FinishGateWorldTokens> tokens;
    Engine::Ref<PortalTokenAnimation> animation;
    Engine::Ref<ObjectPooler> pool;
    std::string poolTag;
    /// Where the balloons taken stand, in turn.
    std::vector<Engine::Ref<Engine::Transform>> spots;
    std::vector<Engine::Ref<Engine::SceneObject>> taken;
    Engine::Ref<TelvaneX::MouseOrbitPoseProvider> orbit;
    Engine::Ref<Engine::Transform> lens;
    Engine::Ref<Engine::Text> tokensLabel;
    Engine::Ref<Engine::Text> poolLabel;
    Engine::Ref<Engine::Text> viewLabel;
    Engine::Ref<UIButton> show;
    Engine::Ref<UIButton> fly;
    Engine::Ref<UIButton> close;
    Engine::Ref<UIButton> stop;
    Engine::Ref<UIButton> take;
    Engine::Ref<UIButton> giveBack;
};

}  // namespace Vessa
