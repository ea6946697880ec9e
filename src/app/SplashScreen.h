#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Vessa {

/// The game's logo and a growing bar while the game starts. It fades in, follows the loading's progress, and when
/// loading is over it fades away and removes itself.
class SplashScreen final : public Engine::Component {
public:
    static constexpr std::string_view picturePath = "Splash/Splash";

    void Describe(Engine::Fields& fields) override;

    /// 0..1; above 1 when loading has finished.
    void SetLoading(float value);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ApplyAlpha(float alpha);
    Engine::Routine FadeIn();
    Engine::Routine FinishLoading();

    Engine::Ref<Engine::Camera> loadCamera;
    Engine::Ref<Engine::Image> splashGreyLeft;
    Engine::Ref<Engine::Image> splashGreyRight;
    /// The picture; whatever stands on it fades with it.
    Engine::Ref<Engine::Image> splash;
    Engine::Ref<Engine::RectTransform> loading;
    Engine::Ref<Engine::RectTransform> loadingBG;
    Engine::Asset<Engine::Sprite> splashSprite;
    bool finishLoadingStarted = false;
};

}  // namespace Vessa
