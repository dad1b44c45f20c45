/*
 * Drives the battle HUD through a fixture that instantiates the HUD template beside a settings
 * manager and an input manager, then compares what is shown or flagged with fixed expectations.
 * Tests put state in through pointer events, injected keys or direct calls, advance time with
 * Step, and read the result back from the HUD or the input manager. Whether a Step stands between
 * cause and check is part of what is tested: some effects must show at once, others after a frame
 * or a set time. Later tests add a controller, an active perk or a simulated network room on top
 * of the same fixture.
 */
#include "app/i18n/LanguageManager.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/settings/GameSettingManager.h"
#include "battle/BattleTestSupport.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameUIManager.h"
#include "battle/PlayerCameraController.h"
#include "engine/core/Templates.h"
#include "engine/input/HoldButton.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/EventSystem.h"
#include "profile/PerkData.h"
#include "app/ui/Widgets.h"
#include "battle/InGameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Tarvex;

namespace {

// The game's HUD template with the settings and input managers, in touch mode.
class BattleHudTest : public BattleTestSupport::BattleTest {
protected:
    // The options are set before the HUD is instantiated, so it comes up with a movement joystick
    // and two fire buttons. Two dependencies are marked as loaded by name because the fixture
    // creates no objects for them.
    void SetUp() override {
        BattleTest::SetUp();
        Engine::Input::Reset();
        Engine::Input::Attach();
        settings = Engine::CreateObject("Settings")->AddComponent<GameSettingManager>();
        DependencyController::SetLoaded("GraphicManager", DependencyType::Global);
        DependencyController::SetLoaded("InGameLayoutManager", DependencyType::Local);
        settings->m_KeyboardControl = KeyboardControl::Off;
        settings->m_MovementControl = MovementControl::Joystick;
        settings->m_FireControl = FireControl::TwoButtons;
        ui = Engine::Templates::Instantiate("battle/HUD")->GetComponent<InGameUIManager>();
        input = Engine::CreateObject("Input")->AddComponent<InGameInputManager>();
        // These frames let the new objects start up; the first test asserts Ready() straight after
        // them.
        Step(3);
    }
    // Input state is shared by the whole process, so it is cleared here as well as in SetUp; a key
    // or touch left over from one test must not reach the next.
    void TearDown() override {
        Engine::Input::Reset();
        BattleTest::TearDown();
    }
    // Calls the button's handlers directly, without going through the event system. Down and up
    // carry the same pointer id, so the release belongs to the press. The object must have a
    // HoldButton, as the result of GetComponent is used unchecked.
    static void Press(Engine::GameObject* button, bool down) {
        auto* b = button->GetComponent<Engine::UI::HoldButton>();
        Engine::UI::PointerEventData e;
        e.pointerId = 3;
        if (down) b->OnPointerDown(e);
        else b->OnPointerUp(e);
    }
    // Set anew in SetUp for each test and never deleted by the fixture.
    GameSettingManager* settings = nullptr;
    InGameUIManager* ui = nullptr;
    InGameInputManager* input = nullptr;
};

TEST_F(BattleHudTest, TouchControlsBecomeTheSoldiersInputFlags) {
    ASSERT_TRUE(input->Ready());
    ASSERT_FALSE(input->EmulatePCInput());
    EXPECT_TRUE(ui->Visible(ui->MovementJoystick()));
    EXPECT_FALSE(ui->Visible(ui->MoveLeftButton()));
    Press(ui->FireLeftButton(), true);
    Press(ui->SprintButton(), true);
    // The flags are read after one frame, which gives the input manager a chance to take over the
    // buttons' state.
    Step(1);
    EXPECT_TRUE(input->FireLeft());
    EXPECT_FALSE(input->FireRight());
    EXPECT_TRUE(input->Sprint());
    Press(ui->FireLeftButton(), false);
    Press(ui->SprintButton(), false);
    // Two releases and a new press fall into the same frame, so a single update has to turn one
    // flag off and another on.
    Press(ui->ReloadButton(), true);
    Step(1);
    EXPECT_FALSE(input->FireLeft());
    EXPECT_TRUE(input->Reload());
    Press(ui->ReloadButton(), false);
    Step(1);
    EXPECT_FALSE(input->Reload());
    // The grenade joystick's release throws for that frame only.
    input->HandleGrenadeJoystickRelease({0.5f, 0.5f});
    // Checked without a Step in between: the release has to raise the flag inside the call itself.
    EXPECT_TRUE(input->Grenade());
    EXPECT_EQ(input->ThrowingGrenadeDirection(), (Engine::Vector2{0.5f, 0.5f}));
    Step(1);
    EXPECT_FALSE(input->Grenade());
    // The direction falls back to (1, 1), not to zero, once the throw is over.
    EXPECT_EQ(input->ThrowingGrenadeDirection(), (Engine::Vector2{1, 1}));
    // Changing the fire control shows the fire joystick at once.
    settings->m_FireControl = FireControl::Joystick;
    // No Step follows Save, so the HUD has to switch its fire controls during this call.
    settings->Save();
    EXPECT_TRUE(ui->Visible(ui->FireJoystick()));
    EXPECT_FALSE(ui->Visible(ui->FireLeftButton()));
    // The keyboard option hides the touch controls, not the status displays.
    input->SetEmulatePCInput(true);
    ui->UpdateControl();
    EXPECT_FALSE(ui->Visible(ui->m_Controls));
    EXPECT_TRUE(ui->Visible(ui->m_HealthBar));
}

TEST_F(BattleHudTest, PerkLineLevelWordAndTier) {
    const auto& d = I18N::LanguageManager::Data();
    const std::string name = d.perk.rifleman, lv = d.game.perkLevel;
    // With tier 0 the line ends after the level number; from a higher tier a bar and a coloured
    // tier part follow. The level word and the number touch, as the expected strings add no space
    // of their own.
    struct Case {
        int level, tier;
        std::string want;
    } cases[] = {{12, 0, name + "\n" + lv + "12"},
                 {7, 2, name + "\n" + lv + "7 | <color=#56FFCF>" + d.Tier.Tier + " 2</color>"}};
    for (const Case& c : cases) {
        ui->SetPerkTextAndLevel(PerkData{PerkType::Rifleman, c.level, 0, c.tier});
        EXPECT_EQ(ui->PerkText(), c.want);
    }
    // The level word is its own key, not a fixed text.
    EXPECT_EQ(InGameUIManager::PerkLevelText("P", 3, 0).find("\xE7\xAD\x89"), std::string::npos);
}

TEST_F(BattleHudTest, TimedDisplaysRestartAndIgnoreTimesOfZero) {
    ui->ShowETAText("first", 3);
    // 60 frames of 1/60 s make 1 s. The second call then starts its own 3 s, so after 150 more
    // frames (2.5 s) the text must still stand, and after another 40 (about 3.17 s in total) it
    // must be gone.
    Step(60, 1.0f / 60);
    ui->ShowETAText("second", 3);
    Step(150, 1.0f / 60);  // 3.5 s after the first call
    EXPECT_TRUE(ui->ETATextShown());
    EXPECT_EQ(ui->ETAText(), "second");
    Step(40, 1.0f / 60);
    EXPECT_FALSE(ui->ETATextShown());
    // A line shown without a time is not hidden by an older pending hide.
    ui->ShowETAText("timed", 1);
    ui->ShowETAText("stays");
    // 90 frames are 1.5 s, past the 1 s of the earlier timed line, so a hide still pending from it
    // would show here.
    Step(90, 1.0f / 60);
    EXPECT_TRUE(ui->ETATextShown());
    ui->ShowRespawnIndicator(0);
    EXPECT_FALSE(ui->RespawnIndicatorShown());
    ui->DisplayPerkAbilityCooltime(0);
    EXPECT_EQ(ui->PerkCooltimeSpeed(), 0);
    // The speed is the share of the cooldown that passes per second: 1 / 20 = 0.05. A time of 0
    // gives speed 0, where the plain formula would divide by zero.
    ui->DisplayPerkAbilityCooltime(20);
    EXPECT_FLOAT_EQ(ui->PerkCooltimeSpeed(), 0.05f);
    ui->ShowRespawnIndicator(5);
    // 2 s pass before the restart and 4 s after it. That is 6 s from the first call, beyond its 5
    // s, yet 4 s into the second; 70 more frames bring the second to about 5.17 s.
    Step(120, 1.0f / 60);
    ui->ShowRespawnIndicator(5);
    Step(240, 1.0f / 60);  // the first countdown no longer hides the second
    EXPECT_TRUE(ui->RespawnIndicatorShown());
    Step(70, 1.0f / 60);
    EXPECT_FALSE(ui->RespawnIndicatorShown());
}

TEST_F(BattleHudTest, ChatKeepsItsLastLinesAndNamesAreEscapedAndCutByCharacters) {
    for (int i = 0; i < 130; ++i) ui->CreateChatMessage("Ann", "line " + std::to_string(i));
    Step(1);
    // 130 messages are sent to overflow the limit, so the stored lines must number exactly
    // MaxChatLines, with the newest at the back. The entries on the panel are held to the same
    // ceiling.
    EXPECT_EQ(ui->ChatLines().size(), InGameUIManager::MaxChatLines);
    EXPECT_EQ(ui->ChatLines().back(), "Ann: line 129");
    EXPECT_LE(ui->ChatEntryCount(), InGameUIManager::MaxChatLines);
    // The panel shows the newest lines inside it; the oldest are a scroll up,
    // out of its view (a plain list ran down over the input and off the panel).
    ui->ShowChatContainer();
    // The layout is brought up to date now because the rectangles below are read without another
    // frame.
    Engine::UI::Canvas::ForceUpdateCanvases();
    ASSERT_NE(ui->m_ChatScrollRect, nullptr);
    const Engine::UI::Rect view = ui->m_ChatScrollRect->GetComponent<Engine::UI::RectTransform>()->WorldRect();
    const auto& lines = ui->m_ChatMessageContainer->GetTransform().Children();
    // There must be enough lines to overflow the view, otherwise the oldest could be visible too
    // and the check on it would mean nothing.
    ASSERT_GT(lines.size(), 20u);
    const auto rectOf = [](Engine::Transform* t) { return t->GetGameObject().GetComponent<Engine::UI::RectTransform>()->WorldRect(); };
    const Engine::UI::Rect newest = rectOf(lines.back()), oldest = rectOf(lines.front());
    EXPECT_GE(newest.y, view.y - 1);
    EXPECT_LE(newest.y + newest.h, view.y + view.h + 1);
    // Either side of the view is accepted, so the check does not depend on which way the y axis
    // runs. The 1 unit of slack here and above absorbs rounding in the layout.
    EXPECT_TRUE(oldest.y + oldest.h <= view.y + 1 || oldest.y >= view.y + view.h - 1);
    // A name of 12 characters in a script of several bytes each.
    ui->DisplayQuickMessage("日本語の名前は十二文字です", QuickMessageType::FollowMe);
    const std::string shown = ui->Text(ui->m_QuickMessageText);
    // The name has thirteen characters and is shown as its first eleven with three dots. In UTF-8
    // each of these takes three bytes, so 33 of 39 bytes stay; a limit counted in bytes would cut
    // far earlier or split a character.
    EXPECT_NE(shown.find("日本語の名前は十二文字..."), std::string::npos) << shown;
    ui->DisplayQuickMessage("<b>Bo</b>", QuickMessageType::Thanks);
    EXPECT_EQ(ui->Text(ui->m_QuickMessageText).find("<b>Bo"), std::string::npos);
    // Objective lines check their array.
    EXPECT_EQ(InGameUIManager::GetObjectiveText({13}), "Unknown");
    // An unknown id, an empty array and id 13 without its second number all give the same fallback
    // text. The pop-up test further down uses the full form {13, 4}.
    EXPECT_EQ(InGameUIManager::GetObjectiveText({99}), "Unknown");
    EXPECT_EQ(InGameUIManager::GetObjectiveText({}), "Unknown");
}

// The fixture spawns no soldier, so an explosion at the origin must leave the shake at 0 even
// after several frames.
TEST_F(BattleHudTest, CameraShakesOnlyWithALocalSoldierAndHoldsStillWhenPaused) {
    auto* camera = Engine::CreateObject("Camera")->AddComponent<PlayerCameraController>();
    auto* target = Engine::CreateObject("Target");
    target->GetTransform().SetPosition({5, 2, 0});
    camera->SetTarget(&target->GetTransform());
    Step(1);
    camera->BigExplosionShake({0, 0});
    Step(5);
    EXPECT_EQ(camera->RandomShake(), 0);  // nobody to shake
    const Engine::Vector3 before = camera->GetTransform().Position();
    target->GetTransform().SetPosition({20, 2, 0});
    // A delta time of 0 stands for the pause. The target has already jumped 15 units, so a camera
    // that moved at all would no longer match the stored position exactly.
    Step(3, 0);
    EXPECT_EQ(camera->GetTransform().Position(), before);
    Step(3);
    EXPECT_NEAR(camera->GetTransform().Position().x, 20, 0.5f);
}

}  // namespace

namespace {

TEST_F(BattleHudTest, ControllerShowsThePerkTheAbilitiesAndBindsThePauseButton) {
    // Perk and difficulty are in place before the controller is created, since the HUD is expected
    // to show both after its first two frames.
    ActivatePerk(PerkData{PerkType::Technician, 10, 0, 2});
    GlobalData::Difficulty = Difficulty::Extreme;
    InGameManager* manager = Controller();
    Step(2);
    ASSERT_EQ(InGameManager::Instance(), manager);
    auto* icon = ui->m_PerkIcon->GetComponent<Engine::UI::Image>();
    EXPECT_EQ(icon->Sprite(), "Icon/PerkInGame/Technician");
    EXPECT_NE(ui->PerkText().find(I18N::LanguageManager::Data().perk.Technician), std::string::npos);
    EXPECT_FALSE(ui->DifficultyLabel().empty());
    EXPECT_TRUE(ui->Visible(ui->UsePerkAbilityButton()));

    // One icon per ability of the battle, in order; a second display replaces them.
    auto icons = [&] {
        std::vector<std::string> sprites;
        for (Engine::Transform* t : ui->m_AbilityList->GetTransform().Children())
            if (t->GetGameObject().ActiveSelf())
                sprites.push_back(t->GetGameObject().GetComponent<Engine::UI::Image>()->Sprite());
        return sprites;
    };
    EXPECT_TRUE(icons().empty());
    EXPECT_FALSE(ui->Visible(ui->m_AbilityList));
    manager->SetAbilities({AbilityType::ExtraAmmo, AbilityType::BackupPlan});
    manager->DisplayAbilities();
    EXPECT_EQ(icons(), (std::vector<std::string>{"Icon/AbilityInGame/ExtraAmmo", "Icon/AbilityInGame/BackupPlan"}));
    EXPECT_TRUE(ui->Visible(ui->m_AbilityList));
    manager->SetAbilities({AbilityType::ReactiveArmor});
    manager->DisplayAbilities();
    Step(1);
    EXPECT_EQ(icons(), (std::vector<std::string>{"Icon/AbilityInGame/ReactiveArmor"}));

    // The pause button pauses a single battle.
    ui->PauseButton()->GetComponent<Engine::UI::Button>()->OnClick.Invoke();
    EXPECT_TRUE(manager->Paused());
    // Pausing works through the global time scale, which must be 0 as soon as the click returns.
    // Resuming puts it back to 1, so later code runs at normal speed again.
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    manager->ResumeGame();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

// Counterpart of the Technician case above: the button depends on the perk, and a Rifleman must
// not get it.
TEST_F(BattleHudTest, AnotherPerkHasNoAbilityButton) {
    ActivatePerk(PerkData{PerkType::Rifleman, 3});
    Controller();
    Step(2);
    EXPECT_FALSE(ui->Visible(ui->UsePerkAbilityButton()));
}

// In a room: T opens the chat, Return sends the field's text, the
// quick-message buttons send their message and close their panel.
TEST_F(BattleHudTest, ChatKeysAndQuickMessageButtonsInARoom) {
    Net::Testing::SetRoom(2, 1);
    ActivatePerk(PerkData{PerkType::Rifleman, 3});
    InGameManager* manager = Controller();
    // Puts the input manager in keyboard mode, as the chat is driven by injected keys here.
    input->SetEmulatePCInput(true);
    Step(2);
    ASSERT_FALSE(ui->IsChatContainerVisible());
    Engine::Input::InjectKeyDown("T");
    Step(1);
    // Each key is released and given a frame, so that the next Return counts as a new press and
    // not as one still held.
    Engine::Input::InjectKeyUp("T");
    Step(1);
    ASSERT_TRUE(ui->IsChatContainerVisible());
    UI::Widgets::SetText(ui->ChatMessageInputField(), "hold the left door");
    Engine::Input::InjectKeyDown("Return");
    Step(1);
    Engine::Input::InjectKeyUp("Return");
    Step(3);
    EXPECT_EQ(UI::Widgets::GetText(ui->ChatMessageInputField()), "");
    ASSERT_FALSE(ui->ChatLines().empty());
    EXPECT_NE(ui->ChatLines().back().find("hold the left door"), std::string::npos);
    // An empty field sends nothing.
    const std::size_t lines = ui->ChatLines().size();
    Engine::Input::InjectKeyDown("Return");
    Step(1);
    Engine::Input::InjectKeyUp("Return");
    Step(3);
    EXPECT_EQ(ui->ChatLines().size(), lines);

    ui->OpenQuickMessageButton()->GetComponent<Engine::UI::Button>()->OnClick.Invoke();
    EXPECT_TRUE(ui->IsQuickMessageContainerVisible());
    // Opening the quick messages also closes the chat; the two panels are not shown together.
    EXPECT_FALSE(ui->IsChatContainerVisible());
    // The commands and the responses stand under their headings.
    const auto& quick = I18N::LanguageManager::Data().Multiplayer.QuickMessage;
    EXPECT_EQ(UI::Widgets::GetText(ui->m_QuickMessageCommandText), quick.Command);
    EXPECT_EQ(UI::Widgets::GetText(ui->m_QuickMessageResponseText), quick.Response);
    ui->QuickMessageButton(QuickMessageType::Thanks)->GetComponent<Engine::UI::Button>()->OnClick.Invoke();
    Step(3);
    EXPECT_FALSE(ui->IsQuickMessageContainerVisible());
    ASSERT_FALSE(ui->QuickMessages().empty());
    EXPECT_EQ(ui->QuickMessages().back().second, QuickMessageType::Thanks);
    // The open button toggles the panel.
    auto* open = ui->OpenQuickMessageButton()->GetComponent<Engine::UI::Button>();
    // The panel is closed at this point, so the first click opens it and the second closes it
    // again.
    open->OnClick.Invoke();
    open->OnClick.Invoke();
    EXPECT_FALSE(ui->IsQuickMessageContainerVisible());
    (void)manager;
}

}  // namespace

namespace {

// Score pop-ups and objective lines raised on the host are shown on the
// other devices too; a guest's own stay on the guest; only the host's arrive.
TEST_F(BattleHudTest, TheHostsPopUpsAndObjectiveLinesReachTheOthers) {
    Net::Testing::SetRoom(2, 1);
    ui->ShowGotScore(GotScoreType::MultiKill, 10);
    ui->SetObjectiveText({13, 4});
    // Counts the recorded sends of one method addressed to the other players, leaving out any
    // other target.
    const auto count = [](const char* method) {
        int n = 0;
        for (const auto& c : Net::Testing::Sent())
            if (c.method == method && c.target == Net::Target::Others) ++n;
        return n;
    };
    EXPECT_EQ(count("ShowGotScoreText"), 1);
    EXPECT_EQ(count("SetObjectiveTextLocal"), 1);
    EXPECT_EQ(ui->ObjectiveText(), InGameUIManager::GetObjectiveText({13, 4}));

    // From here the HUD acts as a guest. The count drops from 1 to 0, so setting a room also
    // starts a new record of sent calls.
    Net::Testing::SetRoom(3, 2);
    ui->ShowGotScore(GotScoreType::Killed, 10);
    EXPECT_EQ(count("ShowGotScoreText"), 0);
    // The arguments travel as the kind in one byte, then the points as a 32-bit integer, and must
    // be built in that order and with those types.
    const Engine::ValueList captured{Engine::Value(static_cast<std::uint8_t>(GotScoreType::Captured)),
                                     Engine::Value(std::int32_t{50})};
    // Players 3 and 1 send the same arguments, so the different results come from the sender
    // alone.
    EXPECT_FALSE(Net::Testing::Deliver(*ui, "ShowGotScoreText", 3, captured));
    EXPECT_FALSE(Net::Testing::Deliver(*ui, "SetObjectiveTextLocal", 3, {Engine::Value(std::vector<std::int32_t>{0, 99})}));
    EXPECT_TRUE(Net::Testing::Deliver(*ui, "ShowGotScoreText", 1, captured));
    Step(90, 1.0f / 60);
    EXPECT_NE(ui->GotScoreText().find("50"), std::string::npos) << ui->GotScoreText();
    EXPECT_EQ(count("ShowGotScoreText"), 0);  // a received one is not sent on
}

}  // namespace

namespace {

// A score pop-up reads "<what happened>: +<points>": in every language the
// word of each kind ends without a mark of its own before that colon.
TEST_F(BattleHudTest, EveryScorePopUpIsItsWordThenItsPointsInEveryLanguage) {
    I18N::LanguageManager* manager = I18N::LanguageManager::Instance();
    // An existing language manager is reused; one is created just when there is none yet.
    if (!manager) manager = Engine::CreateObject("Languages")->AddComponent<I18N::LanguageManager>();
    // Faults are gathered instead of failing at once, so a single run covers all languages and
    // kinds. An empty word still stops the test, as nothing could be compared with it.
    std::vector<std::string> faults;
    for (const I18N::Language language : Engine::AllEnumValues<I18N::Language>()) {
        manager->SetLanguage(language);
        for (const GotScoreType type : Engine::AllEnumValues<GotScoreType>()) {
            ui->ShowGotScore(type, 25);
            // About 1.67 s pass before the text is read.
            Step(100, 1.0f / 60);
            const std::string line = ui->GotScoreText();
            const std::string word = InGameUIManager::GetScoreText(static_cast<std::uint8_t>(type));
            ASSERT_FALSE(word.empty()) << Engine::EnumName(language) << " " << Engine::EnumName(type);
            if (line != word + ": +25")
                faults.push_back(std::string(Engine::EnumName(language)) + ": \"" + line + "\" for \"" + word + "\"");
            // Marks are compared as bytes, since some take three bytes in UTF-8. The size test
            // comes first because the subtraction would wrap around for a word shorter than the
            // mark.
            for (const char* mark : {"!", "\xEF\xBC\x81" /* full-width ! */, ".", "\xE3\x80\x82" /* ideographic full stop */})
                if (word.size() >= std::strlen(mark) && word.compare(word.size() - std::strlen(mark), std::string::npos, mark) == 0)
                    faults.push_back(std::string(Engine::EnumName(language)) + ": " + line);
        }
    }
    // Goes back to English so that the last language of the loop does not stay selected.
    manager->SetLanguage(I18N::Language::English);
    // The message is built just on failure, when the list has at least one entry, so front() is
    // never called on an empty vector.
    EXPECT_TRUE(faults.empty()) << faults.size() << " pop-ups, e.g. " << faults.front();
}

}  // namespace
