#pragma once

#include <array>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace Vessa {

class LivesDisplay;
class VisualSphereLifeRTController;
class VisualSphereView;

/// Holds the picture of the spare ball that the lives display shows: the player's ball, drawn by a camera of its
/// own into a texture. The ball stands at this object, and hops each time the display counts a life more.
///
/// Frame after frame on the software renderer, where a picture of its own costs a pass of its own however small, the
/// ball is drawn once at each of its poses, into the cells of an atlas, and each pose is shown again whenever the
/// swing comes back to it: the ball only turns about its upright axis, so where the swing stands is all that tells one
/// picture from another. While it hops, or when its parts move on their own, it is drawn afresh into the last cell.
class UILifeSphereRenderer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The ball on show, or none without a controller.
    [[nodiscard]] Engine::Ref<VisualSphereView> sphereView() const;
    [[nodiscard]] VessaSphereModels GetSphereModel() const;
    /// How many of the ball's poses its atlas holds.
    [[nodiscard]] int PosesDrawn() const;

    Engine::Asset<Engine::RenderTexture> renderTexture;
    /// The atlas of the poses, once there is one.
    Engine::Asset<Engine::RenderTexture> poses;
    Engine::Ref<Engine::Camera> cam;
    /// Given by whoever shows the display, which lays the ball of its choice here.
    Engine::Ref<VisualSphereLifeRTController> visualSphereController;

private:
    void Awake() override;
    void LateUpdate() override {
        StandApart();
        ChoosePicture();
    }
    /// Wherever the display is and whatever the size of its canvas, the ball and its camera stand at `standAt`, at
    /// their own size.
    void StandApart();
    void PlayLifeGained();
    /// Has the camera draw the picture that this frame wants, or none when the atlas has it.
    void ChoosePicture();
    void DrawWhole();
    /// The cell of the atlas that the camera draws into this frame, and the one that the display shows.
    void DrawCell(int cell);
    void ShowCell(int cell);
    /// Forgets the poses drawn when the ball's look has changed since, besides its swing: another ball, other light,
    /// or parts that came or went.
    void CheckLook();
    [[nodiscard]] bool HasPartsOfItsOwn() const;
    [[nodiscard]] Engine::Rect CellRect(int cell) const;

    Engine::Ref<LivesDisplay> livesDisplay;
    /// Where the display shows the texture.
    Engine::Ref<Engine::RawImage> picture;
    /// Its side in pixels.
    int pictureSize = 192;
    /// Far from the world, where no other camera looks.
    Vector3 standAt{0.0f, -5000.0f, 0.0f};

    /// Which cells of the atlas hold their pose, by the look that they were drawn with.
    std::vector<bool> drawn;
    /// The ambient light, the ball's model, and the way and colour of its light, if it has one.
    using Look = std::array<float, 10>;
    Look look{};
    std::array<const void*, 3> lookedAt{};
    bool partsOfItsOwn = false;
    /// The cell asked of the camera and in which frame, which is drawn once the camera has drawn in that frame.
    int askedCell = -1;
    int askedFrame = -1;
    int shownCell = -1;
};

}  // namespace Vessa
