#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

class UIMatchThreeItem;

/// One locker of the match-three cabinet: two doors, the bar that locks them and a light. A key turns the bar, the
/// light comes on, the doors and the bar burst away and the item inside swells. Closed again, every part is back.
class UIMatchThreeLocker final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActiveItem(Engine::Ref<UIMatchThreeItem> item);
    void SetUnlocked(bool state, bool animated);
    void StartIdle();

    [[nodiscard]] bool IsUnlocked() const { return isUnlocked; }
    [[nodiscard]] Engine::Ref<UIMatchThreeItem> ActiveItem() const { return activeItem; }

private:
    struct Part {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::Rigidbody> body;
        Vector3 position = Math::zero;
        Quaternion rotation = Math::identity;
        Vector3 scale = Math::one;
    };

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void StopAni();
    void ShowClosedOrOpen();
    void Explode();
    void SetLight(bool on);

    Engine::Ref<Engine::SceneObject> doorL;
    Engine::Ref<Engine::SceneObject> doorR;
    Engine::Ref<Engine::SceneObject> middle;
    Engine::Ref<Engine::Transform> itemLocation;
    Engine::Ref<UIMatchThreeItem> activeItem;
    Engine::Asset<Engine::AudioClip> soundKey;
    Engine::Asset<Engine::AudioClip> soundPop;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::Renderer> led;
    Color ledColorOff = Color::Hex(0x3A2C7A);
    Color ledColorOn = Color::Hex(0x6FE07A);
    /// m under the locker, where a flung part is put away. The cabinet stands in its own rig away from the world's
    /// origin, so the depth is measured from the locker rather than as a fixed world height.
    float fallenBelow = 15.0f;
    Engine::Tween ani;
    std::array<Part, 3> parts{};
    bool isUnlocked = false;
    Engine::RandomGenerator random{5};
};

}  // namespace Vessa
