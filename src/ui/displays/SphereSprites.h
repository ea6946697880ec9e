#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Sprite;
}  // namespace Engine

/// The flat picture of each ball, for every screen that shows one. Each is drawn from the ball's own parts the first
/// time a screen shows it, and kept for as long as the table lives.
class SphereSprites final : public Engine::Component {
public:
    static constexpr int picturesCount = 82;
    /// The ball of each picture, in the order of the pictures: every model but `none`, once.
    static const std::array<Vessa::VessaSphereModels, picturesCount> spheresSpritesProgression;

    /// A failure is logged: a model without a picture gives the first ball's, and without a table there is none.
    static Engine::Asset<Engine::Sprite> GetSprite(Vessa::VessaSphereModels sphereModel);

    /// These stride through the pictures from a random start, so that neighbours on a board differ. Each keeps its
    /// own place and stride for as long as the game runs.
    static Engine::Asset<Engine::Sprite> GetNextSprite();
    static Vessa::VessaSphereModels GetNextSphereModel();
    /// How many of the pictures have been made so far: at most one for each ball.
    static int PicturesMade();

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override { instance = this; }

    /// Where the model's picture lies among the pictures; the first, with an error, for one that has none.
    static int GetSphereSpriteIndex(Vessa::VessaSphereModels sphereModel);
    static Engine::Asset<Engine::Sprite> LoadPicture(int index);
    [[nodiscard]] Engine::Asset<Engine::Sprite> DrawPicture(Vessa::VessaSphereModels model) const;

    static inline Engine::Ref<SphereSprites> instance;
    /// The folder of a ball's parts is this and its model's name.
    std::string partsPrefix;
    /// Its side in pixels.
    int pictureSize = 160;
    std::array<Engine::Asset<Engine::Sprite>, picturesCount> pictures;
};
