#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Holds the publisher's cross-promotion widget, where a scene has one. It starts hidden.
class HvCrossPromoInstance final : public Engine::Component {
public:
    static bool IsActive();
    static void SetActive(bool state);

private:
    void Awake() override;

    static inline Engine::Ref<Engine::SceneObject> widget;
};

}  // namespace Vessa
