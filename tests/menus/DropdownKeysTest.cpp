#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "menus/MenuTestSupport.h"
#include "menus/ViewOpener.h"

using namespace Tarvex;

namespace {

class DropdownKeys : public TestSupport::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        AttachInput();
    }
    static void Press(const char* key) {
        Engine::Input::InjectKeyDown(key);
        Step(1, 0.05f);
        Engine::Input::InjectKeyUp(key);
        Step(1, 0.05f);
    }
};

} // namespace

// The room form's choice lists: Enter opens one, the arrows move inside it,
// and Escape closes the list without leaving the screen; the next Escape does.
TEST_F(DropdownKeys, EscapeClosesAnOpenListBeforeTheScreen) {
    Boot();
    ASSERT_TRUE(Menus::ViewOpener::Open("CreateServerView"));
    Step(6, 0.05f);
    ASSERT_EQ(CurrentName(), "CreateServerView");
    // Tab walks the focus to the first choice list.
    Engine::UI::Dropdown* list = nullptr;
    for (int i = 0; i < 20 && !list; ++i) {
        Press("Tab");
        auto* d = dynamic_cast<Engine::UI::Dropdown*>(Engine::UI::EventSystem::Focused());
        if (d && d->Options().size() > 1) list = d;
    }
    ASSERT_NE(list, nullptr);
    const int before = list->Value();
    Press("Return");
    ASSERT_TRUE(list->IsExpanded());
    Press(before + 1 < static_cast<int>(list->Options().size()) ? "Down" : "Up");
    EXPECT_NE(list->Highlighted(), before);
    Press("Escape");
    EXPECT_FALSE(list->IsExpanded());
    EXPECT_EQ(list->Value(), before);
    EXPECT_EQ(CurrentName(), "CreateServerView");
    // Open again, Enter takes the highlighted choice.
    Press("Return");
    Press(before + 1 < static_cast<int>(list->Options().size()) ? "Down" : "Up");
    const int chosen = list->Highlighted();
    Press("Return");
    EXPECT_FALSE(list->IsExpanded());
    EXPECT_EQ(list->Value(), chosen);
    // Closed, Escape is the screen's back key again.
    Press("Escape");
    Step(4, 0.05f);
    EXPECT_NE(CurrentName(), "CreateServerView");
}
