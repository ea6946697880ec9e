#pragma once

#include "engine/animation/Tween.h"
#include "ui/buttons/UIButtonShine.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

/// The entrance to the worlds collection, with a badge that counts the packs still to open. It holds no rule: its
/// owners give it the count, and a pack picked up in a level adds one when it arrives.
class ButtonWorldsCollection final : public UIButtonShine {
public:
    static constexpr float blinkSeconds = 0.5f;
    static constexpr float popSeconds = 0.666f;
    static constexpr float popScale = 2.0f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIButtonShine::Show;
    void Show(bool instant) override;

    /// The badge shows a count above 0, blinking when `startNotification`.
    void SetDetails(int count, bool startNotification);
    /// One more, with a pop of the badge.
    void AddPack();
    void StopNotification();
    void StartNotification();
    void StartNotificationPop();
    [[nodiscard]] int PacksCount() const { return packsCount; }

    Engine::Ref<Engine::Text> buttonLabel;
    Engine::Ref<Engine::RectTransform> buttonNotification;
    Engine::Ref<Engine::Text> notificationLabel;

private:
    void OnDisable() override;
    void ShowCount();

    int packsCount = 0;
    Vector3 notificationScale{1.0f};
    Engine::Tween notificationAni;
};

}  // namespace Vessa
