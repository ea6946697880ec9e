/*
 * Three separate components for trying out interface items and vibration by hand. The first polls
 * its toggles each Update and passes them on to a list of items, the second ties two buttons to
 * two items while it is enabled, and the third draws buttons that trigger haptics directly. They
 * share no state.
 */
#include "devtools/prototypes/pages/TestPages.h"

#include "engine/gui/Gui.h"
#include "engine/scene/ComponentType.h"
#include "foundation/device/HapticFeedback.h"

REGISTER_COMPONENT(HightlightTest);
REGISTER_COMPONENT(UIHelpScene);
REGISTER_COMPONENT(HapticTester);

void HightlightTest::Describe(Engine::Fields& fields) {
    fields("doShow", doShow)("doHide", doHide)("doStartHightligth", doStartHightligth)(
        "doStopHightligth", doStopHightligth)("items", items);
}

void HightlightTest::Update() {
    // Runs an action on each item that is set, so empty slots in the list are skipped.
    const auto each = [this](auto&& act) {
        for (const auto& item : items) {
            if (item) act(*item);
        }
    };
    // The exchange reads and clears the toggle in one step, so one tick acts once instead of on
    // every frame. Toggles set together are carried out in the order written here: show, hide,
    // start, stop.
    if (std::exchange(doShow, false)) each([](Vessa::UIItem& item) { item.Show(false); });
    if (std::exchange(doHide, false)) each([](Vessa::UIItem& item) { item.Hide(false); });
    if (std::exchange(doStartHightligth, false)) each([](Vessa::UIItem& item) { item.StartHightlight(); });
    if (std::exchange(doStopHightligth, false)) each([](Vessa::UIItem& item) { item.StopHightlight(); });
}

void UIHelpScene::Describe(Engine::Fields& fields) {
    fields("itemSlideVerticalWithAlpha", itemSlideVerticalWithAlpha)("itemScaleWithAlpha", itemScaleWithAlpha)(
        "theCamera", theCamera);
    fields("slideButton", slideButton)("scaleButton", scaleButton);
}

void UIHelpScene::OnEnable() {
    const auto bind = [this](const Engine::Ref<Engine::Button>& button, const Engine::Ref<Vessa::UIItem>& item) {
        if (button)
            button->onClick.Add(*this, [item] {
                if (item) ShowHideItem(*item);
            });
    };
    bind(slideButton, itemSlideVerticalWithAlpha);
    bind(scaleButton, itemScaleWithAlpha);
}

void UIHelpScene::OnDisable() {
    // Without this, a second enable would add a second handler, and one click would show the item
    // and hide it again.
    for (const Engine::Ref<Engine::Button>& button : {slideButton, scaleButton})
        if (button) button->onClick.RemoveAll(*this);
}

void UIHelpScene::ShowHideItem(Vessa::UIItem& item) {
    if (item.isVisible) {
        item.Hide(false);
    } else {
        item.Show(false);
    }
}

void HapticTester::OnGui() {
    using HapticFeedback::HapticFeedbackType;
    struct Row {
        const char* caption;
        HapticFeedbackType type;
    };
    // Two rows carry the caption H: the upper one is the heavy impact, the lower one the failure.
    static constexpr Row rows[]{{"L", HapticFeedbackType::ImpactLight}, {"M", HapticFeedbackType::ImpactMedium},
                                {"H", HapticFeedbackType::ImpactHeavy}, {"H", HapticFeedbackType::Failure},
                                {"S", HapticFeedbackType::Success},     {"SC", HapticFeedbackType::SelectionChange},
                                {"W", HapticFeedbackType::Warning}};
    Engine::Gui::SetFontSize(50);
    float y = 270;
    for (const Row& row : rows) {
        if (Engine::Gui::Button({10, y, 70, 70}, row.caption)) HapticFeedback::Trigger(row.type);
        // The step equals the button height, so the seven buttons touch and fill y 270 to 760.
        y += 70;
    }
}
