#include "app/settings/GameSettingManager.h"
#include "characters/SoldierSupport.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

using namespace Tarvex;

namespace {

// The soldier in touch mode with the game's HUD: every control is pressed
// by fingers on the screen (pointer injection), never by calling it.
class PlayerTouchTest : public SoldierSupport::SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        Engine::UI::EventSystem::Attach();
        Engine::UI::EventSystem::Reset();
        settings = Engine::CreateObject("Settings")->AddComponent<GameSettingManager>();
        DependencyController::SetLoaded("GraphicManager", DependencyType::Global);
        DependencyController::SetLoaded("InGameLayoutManager", DependencyType::Local);
        settings->m_KeyboardControl = KeyboardControl::Off;
        settings->m_MovementControl = MovementControl::Joystick;
        settings->m_JoystickCrouchControl = JoystickCrouchControl::Off;
        settings->m_FireControl = FireControl::TwoButtons;
        ui = Engine::Templates::Instantiate("battle/HUD")->GetComponent<InGameUIManager>();
        // The input binds the HUD's buttons when it starts: a fresh one after the HUD.
        Engine::Destroy(&input->GetGameObject());
        Step(1);
        input = Engine::CreateObject("Input")->AddComponent<InGameInputManager>();
        Step(3);
        input->SetEmulatePCInput(false);
        ui->UpdateControl();
        Step(2);
        Engine::UI::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        Engine::UI::EventSystem::Reset();
        SoldierTest::TearDown();
    }
    // The centre of a control on the screen (canvas units have y up, the screen y down).
    static Engine::Vector2 At(Engine::GameObject* control) {
        const Engine::Vector2 c = control->GetComponent<Engine::UI::RectTransform>()->WorldRect().Center();
        return {c.x, Engine::UI::Canvas::Height - c.y};
    }
    static void Touch(int finger, Engine::Vector2 at) { Engine::Input::InjectPointerDown(finger, at); }
    static void Drag(int finger, Engine::Vector2 at) { Engine::Input::InjectPointerMove(finger, at); }
    static void Lift(int finger, Engine::Vector2 at) { Engine::Input::InjectPointerUp(finger, at); }
    void Tap(int finger, Engine::GameObject* control) {
        Touch(finger, At(control));
        Step(1, 1.0f / 60);
        Lift(finger, At(control));
        Step(1, 1.0f / 60);
    }

    GameSettingManager* settings = nullptr;
    InGameUIManager* ui = nullptr;
};

TEST_F(PlayerTouchTest, TheStickWalksTheFireButtonsShootToTheirSideAndTheButtonsLeapAndCrouch) {
    ASSERT_TRUE(ui->Visible(ui->MovementJoystick()));
    ASSERT_TRUE(ui->Visible(ui->FireRightButton()));
    ASSERT_TRUE(ui->Visible(ui->CrouchButton()));
    ASSERT_TRUE(ui->Visible(ui->LeapingButton()));

    // The stick pushed fully right walks at the walking speed.
    const Engine::Vector2 stick = At(ui->MovementJoystick());
    Touch(1, stick);
    Step(1, 1.0f / 60);
    Drag(1, stick + Engine::Vector2{200, 0});
    Step(60, 1.0f / 60);
    float x0 = X();
    Step(60, 1.0f / 60);
    EXPECT_NEAR(X() - x0, 3.0f, 0.15f);
    EXPECT_FALSE(soldier->Flipped());

    // A second finger fires to the left while the first still walks right:
    // the soldier turns and backs off.
    const int clip = weapon->CurrentAmmoInClip();
    Touch(2, At(ui->FireLeftButton()));
    Step(20, 1.0f / 60);
    EXPECT_TRUE(soldier->Flipped());
    EXPECT_LT(weapon->CurrentAmmoInClip(), clip);
    EXPECT_GT(soldier->Movement(), 0);
    Lift(2, At(ui->FireLeftButton()));
    Lift(1, stick + Engine::Vector2{200, 0});
    Step(10, 1.0f / 60);
    EXPECT_EQ(soldier->Movement(), 0);

    // The right button turns it back.
    const int before = weapon->CurrentAmmoInClip();
    Touch(3, At(ui->FireRightButton()));
    Step(20, 1.0f / 60);
    Lift(3, At(ui->FireRightButton()));
    Step(1, 1.0f / 60);
    EXPECT_FALSE(soldier->Flipped());
    EXPECT_LT(weapon->CurrentAmmoInClip(), before);

    // The leap button leaps the facing way.
    x0 = X();
    Tap(4, ui->LeapingButton());
    EXPECT_TRUE(soldier->Leaping());
    Step(60, 1.0f / 60);
    EXPECT_FALSE(soldier->Leaping());
    EXPECT_GT(X() - x0, 1.0f);

    // The crouch button toggles the crouch.
    Tap(5, ui->CrouchButton());
    Step(2, 1.0f / 60);
    EXPECT_TRUE(soldier->Crouch());
    Tap(5, ui->CrouchButton());
    Step(2, 1.0f / 60);
    EXPECT_FALSE(soldier->Crouch());

    // Reload from its button.
    weapon->SetCurrentAmmoInClip(2);
    Tap(6, ui->ReloadButton());
    EXPECT_TRUE(weapon->Reloading());
}

TEST_F(PlayerTouchTest, WithTheStickCrouchOnPullingDownCrouchesAndTheGrenadeStickThrowsWhereItPoints) {
    settings->m_JoystickCrouchControl = JoystickCrouchControl::On;
    settings->m_GrenadeControl = GrenadeControl::Joystick;
    settings->Save();
    ui->UpdateControl();
    Step(2);
    Engine::UI::Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(ui->Visible(ui->CrouchButton()));
    const Engine::Vector2 stick = At(ui->MovementJoystick());
    Touch(1, stick);
    Step(1, 1.0f / 60);
    Drag(1, stick + Engine::Vector2{0, 200});  // screen y grows downwards
    Step(5, 1.0f / 60);
    EXPECT_TRUE(soldier->Crouch());
    EXPECT_EQ(soldier->Movement(), 0);
    Lift(1, stick + Engine::Vector2{0, 200});
    Step(5, 1.0f / 60);
    EXPECT_FALSE(soldier->Crouch());

    // The grenade stick throws on release.
    soldier->AddGrenade(Equipment::Grenade_Frag);
    soldier->AddGrenade(Equipment::Grenade_Frag);
    ASSERT_TRUE(ui->Visible(ui->GrenadeJoystick()));
    const Engine::Vector2 g = At(ui->GrenadeJoystick());
    Touch(2, g);
    Step(1, 1.0f / 60);
    Drag(2, g + Engine::Vector2{-30, -30});
    Step(2, 1.0f / 60);
    Lift(2, g + Engine::Vector2{-30, -30});
    Step(1, 1.0f / 60);
    EXPECT_EQ(soldier->Grenades().size(), 1u);
}

// The perk button is a finger press too: a Support's press asks for a box
// (this field has no pool for boxes, so the refusal gives it back).
TEST_F(PlayerTouchTest, ThePerkButtonAsksForASupportsBox) {
    ActivatePerk(PerkData{PerkType::Support, 50, 0, 5});
    soldier->UpdateSupportFeatures();
    ui->ShowPerkAbilityButton(true);
    ui->SetPerkAbilityButton(PerkType::Support);
    Step(2);
    Engine::UI::Canvas::ForceUpdateCanvases();
    ASSERT_TRUE(ui->Visible(ui->UsePerkAbilityButton()));
    const int boxes = soldier->SupportAmmoBoxHave();
    m_Logged.clear();
    Tap(7, ui->UsePerkAbilityButton());
    EXPECT_TRUE(Logged("DeployAmmoBox refused"));
    EXPECT_EQ(soldier->SupportAmmoBoxHave(), boxes);
}

}  // namespace
