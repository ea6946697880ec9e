#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"

namespace Vessa {

class UIItem;

/// Shows or hides a part of a screen that its template may leave out.
template <class Item>
void SetShown(const Engine::Ref<Item>& item, bool state, bool instant) {
    if (item) item->Show(state, instant);
}

/// The buttons of a panel whose claim may be open: open, the claim beside a small way out; closed, one big way out. A
/// panel may have no small way out. What goes, goes at once.
template <class Button>
void ShowClaimOrWayOut(bool claimable, const Engine::Ref<Button>& claim, const Engine::Ref<Button>& exitSmall,
                       const Engine::Ref<Button>& exitBig) {
    SetShown(claim, claimable, !claimable);
    SetShown(exitSmall, claimable, !claimable);
    SetShown(exitBig, !claimable, claimable);
}

/// Calls `callback`, as it is at the time, at each tap of `button`: a screen's owner may hand its callbacks over before
/// or after the screen is built, and the screen's template may leave the button out. `callback` lives in `owner`.
template <class Button>
void WireButton(const Engine::Ref<Button>& button, UIItem& owner, Engine::Action<>& callback) {
    if (!button) return;
    button->AddListener(owner, [&callback] {
        if (callback) callback();
    });
}

}  // namespace Vessa
