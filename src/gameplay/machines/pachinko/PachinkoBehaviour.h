#pragma once

#include <array>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class Renderer;
struct Collision;
}  // namespace Engine

namespace Vessa {

class PachinkoBall;
class PachinkoSoundController;

/// The pachinko board: a row of balls that swings to and fro at the top until they are dropped, the pieces they
/// bounce off on their way down, the targets at its foot, a strip that fills with the game's progress, and the
/// hammer that breaks the piggy bank. It tells which target a ball reached and which prize it struck, and keeps no
/// score.
class PachinkoBehaviour final : public Engine::Component {
public:
    static constexpr float swingSeconds = 1.0f;  // from one wall to the other
    static constexpr float rowSpacing = 1.05f;   // ball sizes from one waiting ball to the next

    /// With the target's index.
    Engine::Event<int> OnTargetReached;
    /// With the prize's index.
    Engine::Event<int> OnPrizeHit;

    void Describe(Engine::Fields& fields) override;

    /// The board on the layers of the 3D interface, with its physics apart from the course's.
    void SetupLayers();
    void SetActivePhysicalBoard(bool state);
    void SetActivePrize(int index, bool state);
    /// At once when `duration` is 0.001 s or less, whatever the delay.
    void SetProgress(float value, float duration, float delay, bool from0);
    /// The strip by its marked steps rather than evenly, for a value within 0..1. It writes to the strip that the other
    /// form has made ready, and does nothing before.
    void SetProgress_Discrete(float value);
    /// Destroys the balls that wait and readies this many new ones.
    void PrepareToDrop(int ballsCount);
    void DropBalls();
    /// Takes away the balls that are still falling, as if they had never been dropped.
    void TakeAwayDropping();
    void StartAniHammerPrepareToHit();
    void StartAniHammerHit();
    void SetHammerSwing(float value);
    void SetHorizontalMoveValue(float value);

    [[nodiscard]] const std::vector<Engine::Ref<PachinkoBall>>& Dropping() const { return dropping; }
    [[nodiscard]] const std::vector<Engine::Ref<PachinkoBall>>& ReadyToDrop() const { return readyToDrop; }
    [[nodiscard]] float CurrentProgressValue() const { return currentProgressValue; }
    [[nodiscard]] float CurrentHammerSwingValue() const { return currentHammerSwingValue; }
    [[nodiscard]] Engine::Ref<Engine::Transform> HammerContainer() const { return hammerContainer; }
    [[nodiscard]] Engine::Ref<Engine::Transform> Hammer() const { return hammer; }
    [[nodiscard]] Engine::Ref<PachinkoSoundController> Sounds() const { return sounds; }
    /// Where the board shows the texture of its progress strip.
    [[nodiscard]] Vector2 ProgressOffset() const;
    /// The target with this index, for those who place labels over it.
    [[nodiscard]] Engine::Ref<Engine::Transform> TargetAt(int index) const;
    [[nodiscard]] Engine::Ref<Engine::Transform> VisualPrizeAt(int index) const;
    [[nodiscard]] Engine::Ref<Engine::Renderer> ProgressStrip() const { return progressRenderer; }

    float xLimit = 2.5f;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void LayOutRow();
    void StartMoveAni();
    void InitProgressMaterial();
    void SetProgress(float value);
    Engine::Ref<PachinkoBall> NewBall();
    void OnBallHitTarget(PachinkoBall& ball, Engine::Collider& collider);
    void OnBallHitOther(PachinkoBall& ball, const Engine::Collision& collision);
    void StopMoveAni() { ani.Kill(); }
    void StopProgressAni() { progressAni.Kill(); }
    void StopAniHammer() { hammerSequence.Kill(); }

    Engine::Ref<PachinkoSoundController> sounds;
    Engine::Ref<PachinkoBall> ballTemplate;
    Engine::Ref<Engine::SceneObject> physicalBoard;
    std::vector<Engine::Ref<PachinkoBall>> readyToDrop;
    std::vector<Engine::Ref<PachinkoBall>> dropping;
    std::vector<Engine::Ref<Engine::SceneObject>> physicalPrizes;
    std::vector<Engine::Ref<Engine::SceneObject>> visualPrizes;
    std::vector<Engine::Ref<Engine::Transform>> targets;
    Engine::Ref<Engine::Transform> hammerContainer;
    Engine::Ref<Engine::Transform> hammer;
    Engine::Ref<Engine::Renderer> progressRenderer;
    Engine::Asset<Engine::Material> progressMaterial;
    float currentProgressValue = 0.0f;
    Engine::Tween progressAni;
    /// The strip's offsets at 0, 0.1, ... 1 of the progress.
    std::array<float, 11> progressSteps{0.35f,  0.39f,  0.428f, 0.478f, 0.523f, 0.561f,
                                        0.599f, 0.637f, 0.675f, 0.727f, 0.77f};
    Engine::Tween ani;
    float horizontalMoveValue = -1.0f;
    Engine::Tween hammerSequence;
    Vector3 hammerSwingPosBack{0.0f, 0.0f, 0.0f};
    Vector3 hammerSwingPosHit{1.0f, 0.5f, 0.0f};
    float hammerSwingAngleBack = 135.0f;
    float hammerSwingAngleHit = -70.0f;
    float currentHammerSwingValue = 0.0f;
    /// Where the hammer goes once the piggy bank is broken.
    Vector3 hammerAwayPosition{1.5f, 6.0f, -10.0f};
};

}  // namespace Vessa
