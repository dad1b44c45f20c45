/*
 * Checks that the layout editor, the stored layout and a battle control agree on one button's
 * place and size. The editor writes scale and position to the preferences under the button's save
 * key and announces that key; a receiver with the same key then reads the values back. Open brings
 * the tests to the editor through the real menus, and the stored values are checked both after
 * edits and after bad input written past the editor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/settings/GameSettingManager.h"
#include "app/ui/CustomLayout.h"
#include "app/ui/CustomLayoutReceiver.h"
#include "engine/storage/Prefs.h"
#include "menus/LayoutCustomizeView.h"
#include "menus/MenuPictures.h"
#include "menus/MenuTestSupport.h"
#include "menus/OptionsView.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"

using namespace Tarvex;
using UI::CustomLayout;
using View::CustomLayoutButton;
using View::LayoutCustomizeView;

namespace {
class LayoutEditor : public TestSupport::MenuTest {
protected:
    LayoutCustomizeView* Open() {
        // Set before the boot, which reads the stored preferences on its way to the menus.
        Engine::Prefs::SetInt("LanguageSelected", 1);
        Boot();
        Click(View::TopBarView::Instance()->m_OptionsButton);
        auto* options = Current<View::OptionsView>();
        EXPECT_NE(options, nullptr);
        options->ShowTab(View::OptionsView::OptionType::InputControl);
        Click(options->m_LayoutCustomizingButton);
        // Null when the popup on top is not the editor, so callers assert on the result before
        // using it.
        return dynamic_cast<LayoutCustomizeView*>(View::ViewManager::Instance()->PopupView());
    }
};
} // namespace

TEST_F(LayoutEditor, ScaleStaysInRangeTouchesMoveTheScaleButtonsAndResetRestores) {
    LayoutCustomizeView* editor = Open();
    ASSERT_NE(editor, nullptr);
    GameSettingManager::Instance()->m_MovementControl = MovementControl::Joystick;
    GameSettingManager::Instance()->m_JoystickCrouchControl = JoystickCrouchControl::On;
    GameSettingManager::Instance()->m_FireControl = FireControl::TwoButtons;
    // The settings were changed after the editor opened; showing it again makes it choose its
    // buttons anew. With a joystick and its crouch control on, the Crouch and MoveLeft buttons are
    // hidden, while two fire buttons keep FireRight.
    editor->OnShow();
    EXPECT_FALSE(editor->LayoutButton("Crouch")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(editor->LayoutButton("MoveLeft")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(editor->LayoutButton("FireRight")->GetGameObject().ActiveSelf());
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    Step(1, 0.05f);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("LayoutEditor.png"));

    std::vector<std::string> announced;
    // Collects the announced save keys, so the test can see which button an edit was reported for.
    GameSettingManager::Instance()->OnLayoutUpdated().AddListener([&](const std::string& k) { announced.push_back(k); });
    CustomLayoutButton* fire = editor->LayoutButton("FireRight");
    CustomLayoutButton* joystick = editor->LayoutButton("MovementJoystick");
    editor->HandleButtonPress(fire);
    EXPECT_TRUE(fire->ScaleUpButton()->ActiveSelf());
    // One press adds 0.1, so seven from 1.0 would give 1.7; the stored scale stops at 1.5.
    for (int i = 0; i < 7; ++i) fire->ScaleUp();
    EXPECT_FLOAT_EQ(*CustomLayout::StoredScale("FireRight"), 1.5f);
    // Twelve presses down from 1.5 would give 0.3, but 0.5 is the floor. The comparison allows a
    // small error because repeated steps of 0.1 are not exact in floating point.
    for (int i = 0; i < 12; ++i) fire->ScaleDown();
    EXPECT_NEAR(*CustomLayout::StoredScale("FireRight"), 0.5f, 1e-5);
    EXPECT_EQ(announced.back(), "FireRight");
    // Pressing another button hands the editing over: the scale buttons leave the fire button and
    // appear on the joystick.
    editor->HandleButtonPress(joystick);
    EXPECT_FALSE(fire->ScaleUpButton()->ActiveSelf());
    EXPECT_TRUE(joystick->ScaleUpButton()->ActiveSelf());

    // Taken before anything is stored for the joystick, so it is the default place that the reset
    // must bring back.
    const Engine::Vector2 home = CustomLayout::Position(joystick->GetGameObject());
    CustomLayout::StorePosition("MovementJoystick", {400, 300});
    joystick->Reinitialize();
    EXPECT_FLOAT_EQ(CustomLayout::Position(joystick->GetGameObject()).x, 400);
    // Reset removes the stored keys of both edited buttons, not just the selected one, moves the
    // joystick back without a further call and clears the selection.
    Click(editor->m_ResetButton);
    EXPECT_FALSE(Engine::Prefs::HasKey("layout_MovementJoystick_x"));
    EXPECT_FALSE(Engine::Prefs::HasKey("layout_FireRight_scale"));
    EXPECT_FLOAT_EQ(CustomLayout::Position(joystick->GetGameObject()).x, home.x);
    EXPECT_EQ(editor->ActiveButton(), nullptr);
}

TEST_F(LayoutEditor, BattleReceiversFollowTheEditorAtOnceAndIgnoreBadValues) {
    LayoutCustomizeView* editor = Open();
    ASSERT_NE(editor, nullptr);
    // A battle control with the same save key, listening as the battle's layout manager does.
    Engine::GameObject* control = Menus::Kit::Build(
        Menus::Kit::Node("Fire", Menus::Kit::At(1, 0, -120, 140, 160, 160),
                         Engine::Json::array({Engine::Json{{"type", "CustomLayoutReceiver"}, {"fields", {{"m_SaveKey", "FireRight"}}}}})),
        nullptr);
    // The receiver gets a frame to initialise before it is used.
    Step(1, 0.05f);
    auto* receiver = control->GetComponent<UI::CustomLayoutReceiver>();
    ASSERT_TRUE(receiver->Initialized());
    // Filters by key, since the event is raised for whichever button was edited.
    GameSettingManager::Instance()->OnLayoutUpdated().AddListener(*control, [receiver](const std::string& key) {
        if (key == receiver->SaveKey()) receiver->Reinitialize();
    });
    CustomLayoutButton* fire = editor->LayoutButton("FireRight");
    // One step up stores 1.1 and announces FireRight, and the listener applies it to the battle
    // control with no frame in between.
    fire->ScaleUp();
    EXPECT_NEAR(control->GetTransform().LocalScale().x, 1.1f, 1e-5);

    // Outside the screen or not finite: held on screen, or ignored.
    CustomLayout::StorePosition("FireRight", {5000, -40});
    // Written straight to the preferences, as a damaged store would hold it. The bad position ends
    // at the screen's edges, 5000 becoming 1280 and -40 becoming 0, while the bad scale falls back
    // to 1.
    Engine::Prefs::SetFloat("layout_FireRight_scale", std::nanf(""));
    receiver->Reinitialize();
    const Engine::Vector2 p = CustomLayout::Position(*control);
    EXPECT_FLOAT_EQ(p.x, 1280);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_FLOAT_EQ(control->GetTransform().LocalScale().x, 1);
    // A negative scale is also dropped in favour of 1, not raised to the 0.5 minimum.
    Engine::Prefs::SetFloat("layout_FireRight_scale", -2);
    receiver->Reinitialize();
    EXPECT_FLOAT_EQ(control->GetTransform().LocalScale().x, 1);
    // An empty key stores nothing.
    CustomLayout::StorePosition("", {1, 1});
    EXPECT_FALSE(Engine::Prefs::HasKey("layout__x"));
}
