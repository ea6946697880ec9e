#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Text;
}

namespace Vessa {

/// A short text of the run that pops up, rises and fades by itself: "GO!", "CHECKPOINT", "+10".
class InGameNotificationLabel final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    void Show(bool instant) override;
    /// From the middle of the screen, growing large as it goes: the last seconds of a timed run.
    void ShowBig();

    void SetLabel(std::string_view text, Color color);
    /// The outline goes with the text's last tenth of opacity.
    void SetAlpha(float value);
    [[nodiscard]] std::string_view Label() const;

private:
    Engine::Ref<Engine::Text> label;
    Engine::Tween animation;
};

}  // namespace Vessa
