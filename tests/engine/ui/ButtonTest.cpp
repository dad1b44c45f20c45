#include "UITest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;
using namespace Engine::UI;
using TestSupport::CanvasWith;
using TestSupport::Widget;

namespace {
const std::string kImage = R"({"type": "Image"})";
const std::string kButton = R"({"type": "Image"}, {"type": "Button"})";
} // namespace

class ButtonTest : public TestSupport::UITest {
protected:
    void LoadOne(const std::string& extra = "") {
        Load(CanvasWith(Widget("Ok", 100, 100, 200, 80, kButton + extra)));
        m_Button = Get<Button>("Canvas/Ok");
        ASSERT_NE(m_Button, nullptr);
        m_Button->OnClick.AddListener([this] { ++m_Clicks; });
        m_Button->OnPress.AddListener([this] { ++m_Presses; });
        m_Button->OnRelease.AddListener([this] { ++m_Releases; });
    }
    Button* m_Button = nullptr;
    int m_Clicks = 0, m_Presses = 0, m_Releases = 0;
};

TEST_F(ButtonTest, PressHoldAndReleaseOverTheButtonClicksOnce) {
    LoadOne();
    Down(Input::MousePointerId, {150, 130});
    Step();
    EXPECT_TRUE(m_Button->IsHeld());
    EXPECT_TRUE(m_Button->PressedThisFrame());
    EXPECT_EQ(m_Presses, 1);
    EXPECT_EQ(m_Clicks, 0);
    Step();
    EXPECT_TRUE(m_Button->IsHeld());
    EXPECT_FALSE(m_Button->PressedThisFrame());
    Up(Input::MousePointerId, {160, 140});
    Step();
    EXPECT_FALSE(m_Button->IsHeld());
    EXPECT_TRUE(m_Button->ReleasedThisFrame());
    EXPECT_EQ(m_Releases, 1);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ButtonTest, ReleaseOutsideOrMissDoesNotClick) {
    LoadOne();
    Down(Input::MousePointerId, {150, 130});
    Move(Input::MousePointerId, {600, 600});
    Up(Input::MousePointerId, {600, 600});
    Step();
    EXPECT_EQ(m_Presses, 1);
    EXPECT_EQ(m_Releases, 1);  // the captured pointer still releases it
    EXPECT_EQ(m_Clicks, 0);
    Tap({50, 50});  // beside it
    Tap({100 + 200 + 1, 130});
    EXPECT_EQ(m_Presses, 1);
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(ButtonTest, UnhookedEventSystemLeavesPointersToTheGameUntilHookedAgain) {
    LoadOne();
    EventSystem::Detach();
    EventSystem::Detach();  // twice is harmless
    Down(Input::MousePointerId, {150, 130});
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverWidget(Input::MousePointerId));
    Up(Input::MousePointerId, {150, 130});
    Step();
    EXPECT_EQ(m_Presses, 0);
    EXPECT_EQ(m_Clicks, 0);
    EventSystem::Attach();
    Tap({150, 130});
    EXPECT_EQ(m_Presses, 1);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ButtonTest, RemovedListenerIsNotCalled) {
    LoadOne();
    int other = 0;
    const int id = m_Button->OnClick.AddListener([&] { ++other; });
    Tap({150, 130});
    m_Button->OnClick.RemoveListener(id);
    Tap({150, 130});
    EXPECT_EQ(other, 1);
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(ButtonTest, NothingWhileNotUsable) {
    struct Case {
        const char* what;
        std::function<void(Button&)> make;
    };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.SetInteractable(false); }},
        {"disabled", [](Button& b) { b.SetEnabled(false); }},
        {"inactive", [](Button& b) { b.GetGameObject().SetActive(false); }},
        {"group not interactable",
         [](Button& b) { b.GetGameObject().Parent()->AddComponent<CanvasGroup>()->SetInteractable(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadOne();
        c.make(*m_Button);
        Tap({150, 130});
        m_Button->Click();
        EXPECT_EQ(m_Clicks + m_Presses + m_Releases, 0);
        EXPECT_FALSE(m_Button->IsHeld());
        m_Clicks = m_Presses = m_Releases = 0;
        Clean();
        Input::Reset();
        Input::Attach();
        EventSystem::Reset();
    }
}

TEST_F(ButtonTest, TopmostSiblingTakesThePointerAndGroupsCanLetItThrough) {
    Load(CanvasWith(Widget("Back", 0, 0, 400, 400, kButton) + "," +
                    Widget("Front", 0, 0, 400, 400, R"({"type": "Image"}, {"type": "Button"}, {"type": "CanvasGroup"})")));
    auto* back = Get<Button>("Canvas/Back");
    auto* front = Get<Button>("Canvas/Front");
    int backClicks = 0, frontClicks = 0;
    back->OnClick.AddListener([&] { ++backClicks; });
    front->OnClick.AddListener([&] { ++frontClicks; });
    Tap({200, 200});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    // A group that is not interactable still blocks what lies beneath.
    auto* group = Get<CanvasGroup>("Canvas/Front");
    group->SetInteractable(false);
    Tap({200, 200});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    // One that does not block pointers lets them through.
    group->SetBlocksRaycasts(false);
    Tap({200, 200});
    EXPECT_EQ(backClicks, 1);

    // Moving the back one last puts it on top.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    back->GetTransform().SetAsLastSibling();
    Tap({200, 200});
    EXPECT_EQ(backClicks, 2);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(ButtonTest, LabelChildPassesThePressToTheButton) {
    Load(CanvasWith(Widget("Ok", 100, 100, 200, 80, kButton,
                           Widget("Label", 0, 0, 200, 80, R"({"type": "Text", "fields": {"m_Text": "OK"}})"))));
    int clicks = 0;
    Get<Button>("Canvas/Ok")->OnClick.AddListener([&] { ++clicks; });
    Tap({150, 130});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DragInsideAScrollViewCancelsTheClick) {
    Load(CanvasWith(Widget("List", 0, 0, 400, 300, R"({"type": "ScrollView", "fields": {"m_Content": {"$ref": "Canvas/List/Content"}}})",
                           Widget("Content", 0, 0, 400, 900, "", Widget("Item", 0, 800, 400, 100, kButton)))));
    auto* item = Get<Button>("Canvas/List/Content/Item");
    int clicks = 0, releases = 0;
    item->OnClick.AddListener([&] { ++clicks; });
    item->OnRelease.AddListener([&] { ++releases; });
    // Content hangs from the top; the item is its top row.
    Canvas::ForceUpdateCanvases();
    const Rect r = item->GetGameObject().GetComponent<RectTransform>()->WorldRect();
    const Vector2 at = r.Center();
    Down(1, at);
    Move(1, at + Vector2{0, 4});  // within the threshold: still a press
    Step();
    EXPECT_TRUE(item->IsHeld());
    Move(1, at + Vector2{0, 60});
    Step();
    EXPECT_FALSE(item->IsHeld());
    EXPECT_EQ(releases, 1);
    Up(1, at + Vector2{0, 60});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(Get<ScrollView>("Canvas/List")->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ButtonTest, SceneDataCallsNamedMethodsOnClick) {
    Load(CanvasWith(Widget("Target", 0, 0, 10, 10, R"({"type": "Image"}, {"type": "Button"})") + "," +
                    Widget("Ok", 100, 100, 200, 80,
                           R"({"type": "Image"}, {"type": "Button", "fields": {"m_ClickTargets": [{"$ref": "Canvas/Target"}], "m_ClickMethods": ["Click"]}})")));
    int targetClicks = 0;
    Get<Button>("Canvas/Target")->OnClick.AddListener([&] { ++targetClicks; });
    Tap({150, 130});
    EXPECT_EQ(targetClicks, 1);
}
