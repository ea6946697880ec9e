#pragma once

#include <string>

#include "engine/canvas/pointer/PointerHandler.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Touch;

/// Turns touches into presses, clicks and drags on the canvases. While none is enabled, the interface does not react.
class EventSystem final : public Component {
public:
    /// The first of those that are enabled; null when there is none.
    static Ref<EventSystem> Current();

    /// Whether the interface catches a touch there, or the mouse, or that finger. Never without an event system.
    static bool IsOverUI(Vector2 screenPoint);
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(int fingerId);

    /// The object that a touch there would land on, and the one that it would press.
    static Ref<SceneObject> HitTest(Vector2 screenPoint);
    static Ref<SceneObject> PressTarget(Vector2 screenPoint);

    /// How the last press that ended went: what it landed on and pressed as the finger went down, and whether it
    /// clicked that, being let go over it with no drag, on a control that reacted. A touch that lands on nothing of
    /// the interface leaves it empty.
    struct EndedPress {
        /// The path of the object it landed on; empty for none.
        std::string hit;
        /// Only to be compared: the object may be gone.
        const SceneObject* pressed = nullptr;
        bool clicked = false;
    };
    [[nodiscard]] static const EndedPress& LastEndedPress();

    /// For the runtime.
    static void ProcessFrame();

private:
    struct Press {
        PointerEvent event;
        Ref<SceneObject> hit;
        Ref<SceneObject> pressed;
        Ref<DragHandler> dragged;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Process(const Touch& touch);
    void Begin(const Touch& touch);
    static void Move(Press& press);
    static void End(const Press& press, bool mayClick);

    std::vector<Press> presses;
};

}  // namespace Engine
