/*
 * Tests who gets the back key: open dialogs, the panels of a battle, the battle itself or the
 * current screen. Helpers register fake panels and a fake battle that write to the journal, and
 * each call of HandleEscape stands for one key press. A press is used up by the first taker, so
 * the order of the journal entries shows the priority. Whether the screens or the battle come
 * first depends on the view manager's pause detection.
 */
#include "app/view/EscapeManager.h"

#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "app/view/DialogTestSupport.h"
#include "app/view/ViewTestSupport.h"

using namespace Tarvex::View;
using namespace ViewTest;
using Strings = std::vector<std::string>;

class EscapeManagerTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        SpawnLanguage();
        escape = Engine::CreateObject("EscapeManager")->AddComponent<EscapeManager>();
        // Every test has a dialog object, so dialogs can be opened with or without screens.
        MakeDialog();
    }
    // A scene with screens: main is current.
    void Screens() {
        views = Engine::CreateObject("ViewManager")->AddComponent<ViewManager>();
        main = MakeView("main");
        views->m_DefaultView = main;
        views->Initialize();
        // Drops the entries made by initialising, so a test sees only what its key presses cause.
        TakeJournal();
    }
    // A panel of the battle that is open until it takes the key.
    void Panel(EscapeStage stage, const std::string& name, bool* open, Engine::Object& owner) {
        // The handler keeps the pointer, so the flag has to live as long as the registration,
        // which ends with the owner.
        EscapeManager::AddPanel(stage, owner, [this, name, open] {
            // False means the key was not used and passes on to the next taker.
            if (!*open) return false;
            *open = false;
            m_Journal.push_back(name + ":closed");
            return true;
        });
    }
    void Battle(Engine::Object& owner) {
        // The first function answers true throughout, so only the routing decides whether the
        // battle gets the key.
        EscapeManager::SetBattle(owner, {[] { return true; }, [this] { m_Journal.push_back("battle:escape"); }});
    }

    EscapeManager* escape = nullptr;
    ViewManager* views = nullptr;
    RecordingView* main = nullptr;
};

TEST_F(EscapeManagerTest, DialogsFirstThenTheScreen) {
    Screens();
    Dialog::Confirm({"Quit?", "", "", nullptr});
    Dialog::Alert({"Hi", "", nullptr});
    // One press closes both dialogs and is used up by that; the screen hears only the second
    // press.
    EscapeManager::HandleEscape();
    EXPECT_FALSE(Dialog::HasActiveDialog());
    EXPECT_TRUE(TakeJournal().empty());
    EscapeManager::HandleEscape();
    EXPECT_EQ(TakeJournal(), Strings{"main:escape"});
}

TEST_F(EscapeManagerTest, OutsideABattleWithoutScreensNothingHappens) {
    Dialog::Alert({"Hi", "", nullptr});
    EscapeManager::HandleEscape();
    // With neither screens nor a battle the key is not handled at all, so even an open dialog
    // stays.
    EXPECT_TRUE(Dialog::HasActiveDialog());
}

TEST_F(EscapeManagerTest, BattlePanelsInTheirFixedOrder) {
    Screens();
    auto* hud = Engine::CreateObject("Hud");
    bool chat = true, warShop = true, weaponShop = true, command = true, range = true;
    // Registered out of order on purpose.
    Panel(EscapeStage::BattleChat, "chat", &chat, *hud);
    Panel(EscapeStage::ShootingRangeSetup, "range", &range, *hud);
    Panel(EscapeStage::CommandPanel, "command", &command, *hud);
    Panel(EscapeStage::WeaponShop, "weaponShop", &weaponShop, *hud);
    Panel(EscapeStage::WarShop, "warShop", &warShop, *hud);
    Battle(*hud);
    // With detection off, the battle side gets the key instead of the screens.
    views->SetDetectPause(false);
    // Five presses close one panel each, and the sixth finds none open and reaches the battle. The
    // order follows the stages, not the registration.
    for (int i = 0; i < 6; ++i) EscapeManager::HandleEscape();
    EXPECT_EQ(TakeJournal(), (Strings{"warShop:closed", "weaponShop:closed", "command:closed", "range:closed",
                                      "chat:closed", "battle:escape"}));
}

TEST_F(EscapeManagerTest, InABattleTheScreensGetTheKeyOnlyWhileTheyDetectIt) {
    Screens();
    auto* battleObject = Engine::CreateObject("InGameManager");
    Battle(*battleObject);
    EscapeManager::HandleEscape();  // screens in charge (pause screen open)
    EXPECT_EQ(TakeJournal(), Strings{"main:escape"});

    // Deactivating turns the detection off, so the next press goes to the battle; its entry is
    // thrown away below.
    ViewManager::Deactivate();
    EscapeManager::HandleEscape();
    ViewManager::Activate(main);
    TakeJournal();
    EscapeManager::HandleEscape();  // still within the 0.1 s after Activate
    EXPECT_EQ(TakeJournal(), Strings{"battle:escape"});
    // 8 frames of 16 ms are 0.128 s, past the 0.1 s delay, so the screens have the key again.
    Step(8, 0.016f);
    EscapeManager::HandleEscape();
    EXPECT_EQ(TakeJournal(), Strings{"main:escape"});
}

TEST_F(EscapeManagerTest, ABattleWithoutScreensHandlesTheKeyItself) {
    auto* battleObject = Engine::CreateObject("InGameManager");
    Battle(*battleObject);
    EscapeManager::HandleEscape();
    EXPECT_EQ(TakeJournal(), Strings{"battle:escape"});
}

TEST_F(EscapeManagerTest, ParticipantsGoWithTheirOwners) {
    Screens();
    auto* hud = Engine::CreateObject("Hud");
    bool chat = true;
    Panel(EscapeStage::BattleChat, "chat", &chat, *hud);
    Battle(*hud);
    views->SetDetectPause(false);
    Engine::Destroy(hud);
    // Destroying takes effect with the step, and the registrations go with the object.
    Step();
    EscapeManager::HandleEscape();  // neither the chat nor the battle is asked
    // Detection is still off, but without a registered battle the screen gets the key anyway.
    EXPECT_EQ(TakeJournal(), Strings{"main:escape"});
    // Still open, so its handler did not run.
    EXPECT_TRUE(chat);
}

TEST_F(EscapeManagerTest, TheBackKeyIsReadOncePerFrame) {
    Screens();
    bool down = false;
    // The exchange returns a press once and clears it, like a key-down that lasts a single frame.
    EscapeManager::SetBackKeySource([&] { return std::exchange(down, false); });
    Step();
    EXPECT_TRUE(TakeJournal().empty());
    down = true;
    Step();
    EXPECT_EQ(TakeJournal(), Strings{"main:escape"});
    // The source refers to a local variable, so it is removed before that goes out of scope.
    EscapeManager::SetBackKeySource(nullptr);
}

TEST_F(EscapeManagerTest, OneInstanceForTheRun) {
    EXPECT_TRUE(Tarvex::DependencyController::IsLoaded("EscapeManager"));
    Engine::CreateObject("Second")->AddComponent<EscapeManager>();
    Step();
    // The first instance stays in place, and the later component is gone after one step.
    EXPECT_EQ(EscapeManager::Instance(), escape);
    EXPECT_EQ(Engine::Runtime::Get().FindObjectsOfType<EscapeManager>().size(), 1u);
}
