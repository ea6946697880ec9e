#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/render/Texture.h"
#include "progress/economy/GameMode.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Animator;
class Camera;
class Material;
class MeshRenderer;
class RawImage;
class RenderTexture;
class Text;
}  // namespace Engine

namespace Vessa {

class CardsEvents;
class UIButton;

/// The pick-a-game window: two cards are shuffled on a 3D rig, drawn into a texture, and dealt face up; under each
/// lands its title and its Play button. Its owner gives it the pair and hears which card was picked.
class ScreenPickGame final : public UIWindow {
public:
    using Options = std::pair<GameMode, GameMode>;

    /// s after a deal.
    static constexpr float facesShownAt = 0.5f;
    static constexpr float refreshShownAt = 1.75f;
    static constexpr float idleAt = 4.75f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    /// The pick reports 1 or 2, the card that was chosen.
    void SetActions(Engine::Action<int> onSelect, Engine::Action<> onContinue, Engine::Action<> onRefresh);
    /// Shuffles and deals the pair; a deal still running is dropped first.
    void DealCards(Options pair);
    [[nodiscard]] Options GetOptions() const { return options; }
    [[nodiscard]] static std::string Title(GameMode mode);

    bool showButtonContinue = true;

    // Read by the driver and the tests.
    [[nodiscard]] bool IsDealing() const { return dealSequence.IsActive(); }
    [[nodiscard]] bool CardDetailsShown(int card) const;

private:
    void LateUpdate() override;
    void ShowCardDetails(int card);
    void ShowFaces();
    /// The rig stands far from the world at its own size, wherever the window is and however large its canvas.
    void StandApart();

    Engine::Action<int> OnSelect;
    Engine::Action<> OnContinue;
    Engine::Action<> OnRefresh;
    Options options{GameMode::none, GameMode::none};

    Engine::Ref<Engine::Text> textOption1;
    Engine::Ref<Engine::Text> textOption2;
    Engine::Ref<UIButton> buttonSelectOption1;
    Engine::Ref<UIButton> buttonSelectOption2;
    Engine::Ref<Engine::Text> buttonSelectOption1Label;
    Engine::Ref<Engine::Text> buttonSelectOption2Label;
    Engine::Ref<UIButton> buttonSelectOption1Rewarded;
    Engine::Ref<UIButton> buttonSelectOption2Rewarded;
    Engine::Ref<Engine::Text> buttonSelectOption1RewardedLabel;
    Engine::Ref<Engine::Text> buttonSelectOption2RewardedLabel;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<Engine::Text> buttonContinueLabel;
    Engine::Ref<UIButton> buttonRefresh;
    Engine::Ref<Engine::Text> buttonRefreshLabel;
    Engine::Ref<Engine::SceneObject> cardsRender;
    Engine::Ref<Engine::Camera> cardsCamera;
    /// Where the window shows what the rig's camera draws.
    Engine::Ref<Engine::RawImage> cardsPicture;
    Engine::Ref<Engine::Animator> cardsAnimator;
    Engine::Ref<CardsEvents> cardsEvents;
    Engine::Ref<Engine::MeshRenderer> card1;
    Engine::Ref<Engine::MeshRenderer> card2;
    /// One face for each mode, SuperBonus first.
    std::vector<Engine::Asset<Engine::Material>> gameModesCardMaterials;
    /// The cards' own side, which they show while they are shuffled.
    Engine::Asset<Engine::Material> cardBackMaterial;
    Vector2Int pictureSize{1080, 1200};
    /// Far from the world, where no other camera looks.
    Vector3 standAt{5000.0f, -5000.0f, 0.0f};

    Engine::Tween dealSequence;
    Engine::Asset<Engine::RenderTexture> renderTexture;
};

}  // namespace Vessa
