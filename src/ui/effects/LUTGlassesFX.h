#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}  // namespace Engine

class LUTGlasses;

/// Puts the glasses on the player: they fly from a place on the screen to just before the camera, and back.
class LUTGlassesFX final : public Engine::Component {
public:
    struct GlassesColors {
        void Describe(Engine::Fields& fields) { fields("rims", rims)("lens", lens); }

        Color rims = Color::Hex(0x3D78D4);
        Color lens = Color::Hex(0xFF8500, 0x8F / 255.0f);
    };

    void Describe(Engine::Fields& fields) override;

    /// Where they lie while they are off, and the road trip, from 1, whose colours they have.
    void SetDetails(const Vector2& screenPos, const Vector3& eulerAngles, const Vector3& scale, int roadTrip);
    void SetColor(int roadTrip);
    void Show(bool showRims);
    void Hide() { Object().SetActive(false); }
    void ShowAniPutOn(float duration);
    void ShowAniPutOff(float duration);
    void StopAni() { ani.Kill(); }

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Math::one;
    };

    static Pose PoseOn();
    Engine::Tween& Fly(const Pose& from, const Pose& to, float duration, Engine::Ease moveEase, Engine::Ease turnEase);

    Engine::Ref<LUTGlasses> glasses;
    Engine::Ref<Engine::Camera> theCamera;
    std::vector<GlassesColors> glassesColors;
    Pose poseOff;
    Engine::Tween ani;
};
