#pragma once

#include <array>
#include <vector>

#include "engine/animation/Tween.h"
#include "ui/buttons/UIButtonShine.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Vessa {

/// The four-leaf clover of the lucky clover: a body whose four leaf slots fill one by one, and a spray of coins that
/// bursts out of it once it is full. It holds no rules; its owner says how many leaves it shows and what it plays.
/// At most one animation runs, and whatever starts another, or hides it, stops the running one where it stands.
class ButtonClover final : public UIButtonShine {
public:
    static constexpr int leafCount = 4;
    static constexpr float restAngle = 20.0f;  // degrees of the body about the screen's axis

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIButtonShine::Show;
    void Hide(bool instant) override;

    /// Shows leaf i exactly when i is below the count, every leaf whole and in its place, and no coins.
    void SetActiveLeavesCount(int leavesCount);
    [[nodiscard]] int ActiveLeavesCount() const { return activeLeavesCount; }
    /// The slot that the next leaf fills, or none when all four are there.
    [[nodiscard]] Engine::Ref<Engine::RectTransform> GetNextLeaf() const;
    /// Pops the next leaf in after `delay`, and bursts the coins when it is the fourth. Nothing at four leaves.
    void CollectNextLeaf(float delay, bool playSounds);
    /// The body swells and turns, and the coins burst out.
    void AnimateFull(float delay, bool playSounds);
    /// Over and over, the missing leaves blink in one after the other and fade together.
    void AnimateCompleteToFull(float delay, bool playSounds);
    /// The body shakes and every leaf that it shows falls away.
    void AnimateLoseClover(float delay, bool playSounds);
    void StopCloverAni() { cloverAni.Kill(); }
    [[nodiscard]] bool IsAnimating() const { return cloverAni.IsActive(); }

    // The steps that the animations drive.
    void SetCloverAngle(float angle);
    void RotateClover(float value);
    void SetTransitionUpLeaf(int leaf, float t);
    void SetTransitionOutLeaf(int leaf, float t);
    void SetAlphaLeaf(int leaf, float value);
    void ActivateCoins();
    void ScaleCoins(float value);
    void MoveCoins(float value);
    void AlphaCoins(float value);

    std::vector<Engine::Ref<Engine::RectTransform>> leaves;
    Engine::Ref<Engine::RectTransform> cloverContainerShadow;
    Engine::Ref<Engine::RectTransform> cloverContainer;
    Engine::Ref<Engine::RectTransform> leavesContainer;
    Engine::Ref<Engine::CanvasGroup> coinsContainer;
    /// Hides the widget when a leaf or the full clover has played.
    bool autoHideAfterAnimation = true;

protected:
    void OnDisable() override;

private:
    /// Every animation starts here, so that it runs alone, follows the body with the shadow and ends as told.
    Engine::Tween& StartAni();
    void OnCloverAniUpdate();
    void OnCloverAniFinish();
    /// The coins' burst and the body's turn, which the fourth leaf and the full clover share.
    void AppendBurst(float delay, bool playSounds);
    [[nodiscard]] Engine::RectTransform& Leaf(int leaf) const { return *leaves[static_cast<std::size_t>(leaf)]; }

    std::vector<Engine::Ref<Engine::Image>> leavesImages;
    int activeLeavesCount = 0;
    std::array<Vector2, leafCount> posStartLeaf{};
    std::array<Vector2, leafCount> posUpLeaf{};
    std::array<Vector2, leafCount> posOutLeaf{};
    Engine::Tween cloverAni;
    Engine::Ref<Engine::RectTransform> aniLeaf;
};

}  // namespace Vessa
