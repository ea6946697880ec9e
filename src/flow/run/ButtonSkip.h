#pragma once

#include "ui/buttons/UIButtonShine.h"

namespace Vessa {

/// The HUD's skip button, which calls the skip drone: it says so when the skip costs nothing.
class ButtonSkip final : public UIButtonShine {
public:
    void Describe(Engine::Fields& fields) override;

    /// `isFree` for the very first skip; `freeCard` while free skips are held.
    void SetFree(bool isFree, bool freeCard);

private:
    Engine::Ref<Engine::SceneObject> iconPlay;
    Engine::Ref<Engine::SceneObject> iconFree;
};

}  // namespace Vessa
