#pragma once

#include "ui/framework/UIItem.h"

class AnimatedIcon;

namespace Vessa {

/// The picture of one tab of the home tab bar, which can play once to draw the eye.
class HomeTabBarIcon : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void StartIconAnimation();
    virtual void StopIconAnimation();
    virtual void SetLocked(bool locked);

protected:
    Engine::Ref<AnimatedIcon> animatedIcon;
};

}  // namespace Vessa
