#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class ParticleSystem;
class RenderTexture;
}  // namespace Engine

namespace Vessa {

class MiniGameBonusBoxesBox;
class VisualSphereBaseController;

/// The toy that picks the reward's multiplier on a bonus level's finish: the player's own ball hops to and fro along
/// an arc above a row of five boxes, and the box under it lights up. On the claim it jumps up and drops into that
/// box, which dips and bounces. It stands apart from the world, and its camera draws it into a picture that the
/// finish screen shows.
class MiniGameBonusBoxes final : public Engine::Component {
public:
    static constexpr int boxCount = 5;
    static constexpr float swingSeconds = 0.666f;  // from one end to the other

    /// The box under the ball at swing position `value` (-1..1); box 0 lies at the +1 end. Halves go to the even.
    [[nodiscard]] static int BoxIndexAt(float value);

    void Describe(Engine::Fields& fields) override;
    /// Starts the swing from its -1 end, with the ball whole and every box in its place.
    void Show();
    void Hide();
    /// The drop into the box under the ball, whose multiplier then holds.
    void Stop();
    /// Puts the display ball into the holder, in place of whatever was there.
    void SetSphere(Engine::Ref<VisualSphereBaseController> controller);

    [[nodiscard]] int Multiplier() const { return multiplier; }
    /// What the toy's camera draws, made on first use.
    [[nodiscard]] Engine::Asset<Engine::RenderTexture> Picture();
    void SetHorizontalMoveValue(float value);

private:
    void Awake() override;
    void Init();
    void StopAni();
    void StartMoveAni();
    void StartEnterAni();
    void UpdateEnterAnimationUp(float value);
    void UpdateEnterAnimationDown(float value);
    void UpdateBoxAnimation(float value);
    void Highlight(int index);

    Engine::Ref<Engine::ParticleSystem> particles;
    std::vector<Engine::Ref<MiniGameBonusBoxesBox>> boxes;
    Engine::Ref<Engine::Transform> theBall;
    Engine::Ref<Engine::Camera> toyCamera;
    Engine::Ref<VisualSphereBaseController> sphereController;
    Vector2Int pictureSize{1104, 570};
    int multiplier = 1;
    Engine::Tween ani;
    Vector3 initScale = Math::one;
    bool initialized = false;
    Vector3 enterFrom = Math::zero;
    Vector3 enterToAbove = Math::zero;
    Vector3 enterToInside = Math::zero;
    Engine::Ref<MiniGameBonusBoxesBox> enterBox;
    float angle = 36.0f;  // degrees of the swing on each side
    float circRadius = 4.0f;
    float circCenterZ = -3.6f;
    float ballH = 1.3f;     // the holder's height at the top of a hop
    float ballDrop = 0.0f;  // how deep a hop dips
    float currValue = -1.0f;
    Engine::Asset<Engine::RenderTexture> picture;
};

}  // namespace Vessa
