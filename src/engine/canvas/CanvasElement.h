#pragma once

#include "engine/canvas/CanvasOrder.h"
#include "engine/canvas/RectTransform.h"

namespace Engine {

/// A component that occupies its object's rectangle. An object without one comes to fill its parent.
class CanvasElement : public Component {
public:
    [[nodiscard]] RectTransform& GetRectTransform() const { return RectTransform::Of(Object()); }
    [[nodiscard]] Rect LocalRect() const { return GetRectTransform().LocalRect(); }

    /// Whether a finger in the rectangle lands here and not on what lies behind.
    [[nodiscard]] virtual bool CatchesTouches() const { return false; }

protected:
    void Awake() override { RectTransform::Of(Object()); }
    [[nodiscard]] int ExecutionOrder() const override { return CanvasOrder::elements; }
};

/// The object's first enabled component of a type.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const Ref<T> match = ComponentCast<T>(*component)) return match;
    }
    return nullptr;
}

}  // namespace Engine
