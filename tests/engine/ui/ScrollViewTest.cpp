/*
 * Scrolls a 200-high view over a stacked list by position, drag and wheel, and checks the
 * content's offset and which rows can be hit. The position runs from 1 at the top to 0 at the
 * bottom, while the offset grows from 0 at the top to the content height minus the view height.
 * The fixture builds a list of any length, and the layout group gives the content its height from
 * its rows.
 */
#include <string>

#include "UITest.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;
using namespace Engine::UI;
using TestSupport::CanvasWith;
using TestSupport::Widget;

class ScrollViewTest : public TestSupport::UITest {
protected:
    // A 200-high view over a list that stacks rows of 50 with no gaps.
    void LoadList(int rows) {
        // All rows are written at the same place and the content with height 0: the layout group
        // does the stacking and fitting.
        std::string items;
        for (int i = 0; i < rows; ++i) items += (i ? "," : "") + Widget("Row" + std::to_string(i), 0, 0, 300, 50, R"({"type": "Image"})");
        Load(CanvasWith(Widget("List", 100, 100, 300, 200,
                               R"({"type": "ScrollView", "fields": {"m_Content": {"$ref": "Canvas/List/Content"}}})",
                               Widget("Content", 0, 0, 300, 0, R"({"type": "LayoutGroup", "fields": {"m_FitContent": true}})", items))));
        m_View = Get<ScrollView>("Canvas/List");
        m_Content = Get<RectTransform>("Canvas/List/Content");
    }
    ScrollView* m_View = nullptr;
    RectTransform* m_Content = nullptr;
};

TEST_F(ScrollViewTest, NormalisedPositionMapsToTheContentOffset) {
    // Ten rows of 50 make 500, less the 200 of the view.
    LoadList(10);  // 500 high: 300 to scroll
    m_View->RebuildLayout();
    EXPECT_FLOAT_EQ(m_Content->LocalSize().y, 500);
    EXPECT_FLOAT_EQ(m_View->VerticalNormalizedPosition(), 1);
    struct Case {
        float set, offset, read;
    };
    // The offset is (1 - position) * 300, so 0.5 gives 150. Positions outside 0..1 are clamped, as
    // -2 and 7 show.
    for (const Case c : {Case{0, 300, 0}, Case{0.5f, 150, 0.5f}, Case{1, 0, 1}, Case{-2, 300, 0}, Case{7, 0, 1}}) {
        SCOPED_TRACE(c.set);
        m_View->SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().y, c.offset);
        EXPECT_FLOAT_EQ(m_View->VerticalNormalizedPosition(), c.read);
    }
    // The bottom row is now at the bottom of the view.
    m_View->SetVerticalNormalizedPosition(0);
    const Rect last = Get<RectTransform>("Canvas/List/Content/Row9")->WorldRect();
    // The view covers y 100..300, so a row starting at 100 rests on its lower edge.
    EXPECT_FLOAT_EQ(last.y, 100);
}

TEST_F(ScrollViewTest, RowsAddedAreLaidOutAtOnce) {
    // Two rows take 100 of the 200, so even the bottom position leaves the offset at 0.
    LoadList(2);  // fits: nothing to scroll
    m_View->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().y, 0);
    for (int i = 0; i < 6; ++i) {
        GameObject* row = CreateObject("Extra", &m_Content->GetTransform());
        row->AddComponent<RectTransform>()->SetSizeDelta({300, 50});
        row->AddComponent<Image>();
    }
    // Eight rows now make 400, which leaves 400 - 200 = 200 to scroll.
    m_View->SetVerticalNormalizedPosition(0);  // no frame needed for the new size
    EXPECT_FLOAT_EQ(m_Content->LocalSize().y, 400);
    EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().y, 200);
}

TEST_F(ScrollViewTest, DragAndWheelMoveTheContentWithinItsEnds) {
    LoadList(10);
    Canvas::ForceUpdateCanvases();
    Down(0, {200, 150});
    Move(0, {200, 250});  // finger up 100: the content follows
    Step();
    EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().y, 100);
    // The offset is held at its limit of 300, which reads as position 0.
    Move(0, {200, 900});  // far past the end
    Up(0, {200, 900});
    Step();
    EXPECT_FLOAT_EQ(m_View->VerticalNormalizedPosition(), 0);
    Input::InjectPointerMove(Input::MousePointerId, Screen({200, 200}));
    Input::InjectWheel(2);  // towards the top
    Step();
    // Each wheel unit moves 40, so two bring the offset from 300 to 220.
    EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().y, 300 - 80);
    // Outside the view the wheel does nothing.
    Input::InjectPointerMove(Input::MousePointerId, Screen({900, 600}));
    Input::InjectWheel(2);
    Step();
    EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().y, 220);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewTakeNoPointer) {
    LoadList(10);
    // Row 8 starts 400 below the view's top at y 300, so it covers y -150..-100, under the view's
    // lower edge at 100.
    auto* hidden = Get<Image>("Canvas/List/Content/Row8");  // below the view at the top position
    Canvas::ForceUpdateCanvases();
    const Rect r = hidden->GetGameObject().GetComponent<RectTransform>()->WorldRect();
    EXPECT_LT(r.y + r.h, 100.0f);
    EXPECT_EQ(EventSystem::Raycast(r.Center()), nullptr);
    // Row 0 covers y 250..300, so the same raycast does find a row inside the view.
    EXPECT_EQ(EventSystem::Raycast({200, 280}), Object("Canvas/List/Content/Row0"));
}
