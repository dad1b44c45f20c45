/*
 * Checks where rectangles end up on a 1280 by 720 canvas, and how an animator fades and shakes a
 * widget over time. Placement is tested by loading a rectangle, forcing a canvas update and
 * reading its world rectangle. The animator test steps a fixed number of frames of known length,
 * so each check falls at a known point of the animation.
 */
#include "UITest.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAnimator.h"

using namespace Engine;
using namespace Engine::UI;
using TestSupport::CanvasWith;

class LayoutAnimatorTest : public TestSupport::UITest {};

TEST_F(LayoutAnimatorTest, AnchorsPivotAndScalePlaceWidgets) {
    struct Case {
        const char* what;
        const char* fields;
        Rect expect;
    };
    // The first case sits at (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310. The corner case
    // hangs from its top-right pivot: 1280 - 10 - 100 = 1170 and 720 - 20 - 50 = 650. When the
    // anchors are apart, the size delta is added to the span between them, so -40 gives a width of
    // 1240 with 20 free on each side.
    const Case cases[] = {
        {"centred fixed size", R"({"m_SizeDelta": [200, 100]})", {540, 310, 200, 100}},
        {"top-right corner", R"({"m_AnchorMin": [1, 1], "m_AnchorMax": [1, 1], "m_Pivot": [1, 1], "m_AnchoredPosition": [-10, -20], "m_SizeDelta": [100, 50]})",
         {1170, 650, 100, 50}},
        {"stretched with margins", R"({"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [-40, -20]})", {20, 10, 1240, 700}},
        {"bottom strip", R"({"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 0], "m_Pivot": [0.5, 0], "m_SizeDelta": [0, 80]})", {0, 0, 1280, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(CanvasWith(std::string(R"({"name": "W", "components": [{"type": "RectTransform", "fields": )") + c.fields + "}]}"));
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Get<RectTransform>("Canvas/W")->WorldRect(), c.expect);
    }
    // Scale is about the pivot and carries to children.
    Load(CanvasWith(R"({"name": "Panel", "scale": [2, 2, 1], "components": [{"type": "RectTransform", "fields": {"m_SizeDelta": [100, 100]}}],
        "children": [{"name": "Child", "components": [{"type": "RectTransform", "fields": {"m_AnchorMin": [0, 0], "m_AnchorMax": [0, 0],
        "m_Pivot": [0, 0], "m_AnchoredPosition": [10, 10], "m_SizeDelta": [20, 20]}}]}]})"));
    Canvas::ForceUpdateCanvases();
    // The 100-unit panel doubles about its centre at (640, 360), so its corner is at (540, 260).
    // The child's offset of 10 and size of 20 double as well, giving 560, 280 and 40.
    EXPECT_EQ(Get<RectTransform>("Canvas/Panel")->WorldRect(), (Rect{540, 260, 200, 200}));
    EXPECT_EQ(Get<RectTransform>("Canvas/Panel/Child")->WorldRect(), (Rect{560, 280, 40, 40}));
}

TEST_F(LayoutAnimatorTest, AnimatorBlendsOnTheUnscaledClockAndHideTakesNoPointer) {
    Load(CanvasWith(R"({"name": "Toast", "components": [{"type": "RectTransform", "fields": {"m_SizeDelta": [200, 100]}},
        {"type": "Image"}, {"type": "Button"}, {"type": "UIAnimator", "fields": {"m_InitialState": "Hide"}}]})"));
    auto* anim = Get<UIAnimator>("Canvas/Toast");
    auto* button = Get<Button>("Canvas/Toast");
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    EXPECT_FLOAT_EQ(anim->Alpha(), 0);
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);  // hidden: passes the pointer by and is not usable

    Time::SetTimeScale(0);  // a paused game still animates its interface
    std::string reached;
    anim->StateReached.AddListener([&](const std::string& s) { reached = s; });
    anim->CrossFade("Show", 0.5f);
    // Fifteen frames are 0.25 s, half of the fade, so the alpha is partway and the event has not
    // fired. Sixteen more bring it to about 0.52 s, just past the end.
    Step(15, 1.0f / 60);
    EXPECT_GT(anim->Alpha(), 0.2f);
    EXPECT_LT(anim->Alpha(), 0.8f);
    EXPECT_EQ(reached, "");
    Step(16, 1.0f / 60);
    EXPECT_FLOAT_EQ(anim->Alpha(), 1);
    EXPECT_EQ(reached, "Show");
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);

    anim->Play("Shake");
    // The offset is non-zero 0.1 s in and back at zero by 0.6 s, while the state keeps its name
    // after the motion ends.
    Step(6, 1.0f / 60);
    EXPECT_NE(anim->Offset().x, 0);
    Step(30, 1.0f / 60);
    EXPECT_FLOAT_EQ(anim->Offset().x, 0);
    EXPECT_EQ(anim->CurrentState(), "Shake");

    // An unknown state is logged by name and leaves the current one in place.
    anim->CrossFade("NoSuchState", 0.1f);
    EXPECT_TRUE(Logged("NoSuchState"));
    EXPECT_EQ(anim->CurrentState(), "Shake");
}
