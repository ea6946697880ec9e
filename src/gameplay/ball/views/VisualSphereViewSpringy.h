#pragma once

#include "gameplay/ball/views/SpringBone.h"
#include "gameplay/ball/views/VisualSphereViewModel.h"

namespace Vessa {

/// A ball with parts that swing as it rolls, while its effects are on. The spring bones sit on the tire part's first
/// child.
template <VessaSphereModels model, int yawOffset>
class VisualSphereViewSpringy : public VisualSphereViewModel<model, yawOffset> {
public:
    void UpdateAfterLoad() override {
        VisualSphereView::UpdateAfterLoad();
        EnableSpringBones();
    }

protected:
    void EnableSpringBones() {
        if (this->PartsLoaded() != 3 || !this->tirePart || this->tirePart->GetTransform().ChildCount() == 0) return;
        SpringBone::EnableAll(&this->tirePart->GetTransform().Children().front()->Object(), this->sfxActive);
    }
};

}  // namespace Vessa
