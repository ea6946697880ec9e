/*
 * Drives the kit's buttons without a display: a tap is a direct call to the engine Button's
 * onClick, and the result is read back as counters, colours, positions and sizes. Buttons come
 * either from a kit template or from JSON written in the test. Frames or seconds have to run
 * before a moving or laid-out value is read, whereas a colour is there as soon as the setter
 * returns.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "support/EngineTest.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButtonAngled.h"
#include "ui/buttons/UIButtonShine.h"

using namespace Engine;
using namespace Vessa;

using ButtonTest = EngineTest;

TEST_F(ButtonTest, AListenerGivenTwiceRunsOnceAndEveryTapClicksOnce) {
    auto& button = *Instantiate("UI/Kit/ButtonGreen").GetComponent<UIButton>();
    int cues = 0;
    int taps = 0;
    struct Screen : Owner {
        int* taps;
        void OnTap() { ++*taps; }
    } screen;
    screen.taps = &taps;
    UIPublicEvents::OnUIButtonClicked.Add(*this, [&] { ++cues; });
    button.AddListener(screen, &Screen::OnTap);
    button.AddListener(screen, &Screen::OnTap);
    button.GetComponent<Button>()->onClick();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(cues, 1);
}

TEST_F(ButtonTest, ADisabledShineButtonIsGreyAndStillUntilItIsEnabled) {
    const SceneObject& root = Build(R"({"Canvas": {}, "children": [{"name": "Go", "use": "UI/Kit/ButtonGreen",
        "UIButton": null, "UIButtonShine": {"autoMove": true, "moveVertical": true, "moveTarget": "Face", "bg": "Face"}}]})");
    auto& button = *root.GetComponentInChildren<UIButtonShine>();
    SceneObject& faceObject = root.GetTransform().FindDescendant("Face")->Object();
    const Image& face = *faceObject.GetComponent<Image>();
    const RectTransform& faceRect = RectTransform::Of(faceObject);

    button.SetInteractable(false);
    // The colour given while disabled is kept but not painted: the face stays at AAAAAA through
    // the wait, and enabling the button paints 2F8CF0 with no second call.
    button.SetBgColor(Color::Hex(0x2F8CF0));
    RunSeconds(1.5f);
    EXPECT_EQ(face.color, Color::Hex(0xAAAAAA));
    EXPECT_EQ(faceRect.AnchoredPosition().y, 5.0f);

    button.SetInteractable(true);
    EXPECT_EQ(face.color, Color::Hex(0x2F8CF0));
    RunSeconds(0.8f);
    EXPECT_LT(faceRect.AnchoredPosition().y, 5.0f);
}

TEST_F(ButtonTest, AnAngledButtonIsLaidOutAtOneHeightAndScaledToItsOwn) {
    struct Case {
        const char* size;
        int style;
        float width;
        float scale;
        float layoutWidth;  // the same width to the eye, but never below 91
        Color tint;
    };
    // The scale is the style's height over the 102 units of layout, and the layout width is
    // divided by it so that the width on screen stays. Small: 300 * 102 / 36 = 850. Big: 40 * 102
    // / 58 is about 70.3, which is raised to 91.
    for (const Case& c : {Case{"Big", 1, 40, 58.0f / 102, 91, Color::Hex(0x00C619)},
                          Case{"Small", 0, 300, 36.0f / 102, 850, Color::Hex(0xFA4610)},
                          Case{"Medium", 3, 300, 42.0f / 102, 728.571f, Color::white}}) {
        SceneObject& button =
            Build(fmt::format(R"({{"Canvas": {{}}, "children": [{{"RectTransform": {{"size": [{}, 102]}},
            "Image": {{}}, "Button": {{}}, "UIButtonAngled": {{"verticalSize": "{}", "style": {}}}}}]}})",
                              c.width, c.size, c.style))
                .GetTransform()
                .Child(0)
                .Object();
        // The size and scale are read after a layout pass.
        RunFrames();
        const RectTransform& rect = RectTransform::Of(button);
        EXPECT_NEAR(button.GetTransform().LocalScale().y, c.scale, 1e-5f) << c.size;
        EXPECT_EQ(rect.Height(), 102.0f);
        EXPECT_NEAR(rect.Width(), c.layoutWidth, 0.01f);
        EXPECT_EQ(button.GetComponent<Image>()->color, c.tint) << c.style;
    }
}
