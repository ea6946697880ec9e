#pragma once

#include "ui/framework/UIWindow.h"

namespace Vessa {

/// A registered window as wide as its canvas: the base of whole screens.
class UIWindowScreen : public UIWindow {
public:
    void Init() override;
    void Refresh() override;

private:
    void RefreshLayout();
};

}  // namespace Vessa
