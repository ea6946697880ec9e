#pragma once

#include "engine/scene/Component.h"

/// The bar over a development scene: EDIT runs its frames with authoring on, as the editing tools of the scene expect,
/// and PLAY loads the scene again, playing. A scene starts as its `startEditing` says.
class EditPlayBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    static bool IsEditing();
    /// The height of the bar in pixels, which tools below it leave free.
    static float Height();

    bool startEditing = true;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGui() override;

    void Edit();
    void Play();
};
