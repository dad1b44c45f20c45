/*
 * Walks the battle setup menus by clicks, from the mode screen through difficulty, length and
 * spawn speed to the abilities and into the battle scene. The fixture's helpers move one screen at
 * a time and slip past the loadout screen, so the tests name only the screens they care about.
 * What a click chose is read back from GlobalData, money and unlocks from the saved profile, and
 * the scene about to open from SceneLoader. Tests that go on into a battle step frames until the
 * mode object reports that it has started.
 */
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "battle/GameModeBase.h"
#include "loadout/EquipmentView.h"
#include "menus/AbilityView.h"
#include "menus/GameModeView.h"
#include "menus/MainView.h"
#include "menus/SetupChoiceViews.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"
#include "menus/MenuTestSupport.h"
#include "app/i18n/LanguageManager.h"
#include "engine/net/Network.h"
#include "profile/PlayerDataManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "modes/missions/BaseInfiltration.h"
#include "modes/warfare/FrontLine.h"
#include "modes/warfare/FrontLineZ.h"

using namespace Tarvex;
using View::ViewManager;

namespace {

class BattleSetupFlow : public TestSupport::MenuTest {
protected:
    // The ASSERT lines return from this helper alone, so a test goes on after a failure here and
    // may then fail again on a missing view.
    void OpenModes() {
        Boot();
        ASSERT_EQ(CurrentName(), "MainView");
        Click(Current<View::MainView>()->m_PlayButton);
        ASSERT_EQ(CurrentName(), "GameModeView");
    }
    // Works on whichever choice screen is open, since difficulty, length and spawn speed are all
    // reached as a SetupChoiceView. A locked choice may be picked too: the screen then stays as it
    // is and PassLoadout finds nothing to do, which is how the refusals are tested.
    void Pick(const std::string& choice) {
        auto* view = Current<View::SetupChoiceView>();
        ASSERT_NE(view, nullptr) << CurrentName();
        Click(view->ChoiceButton(choice));
        PassLoadout();
    }
    // The route passes the loadout screen: its next button leads on.
    void PassLoadout() {
        // Doing nothing on other screens lets Pick call this after each choice, wherever the
        // loadout screen sits in the route.
        if (CurrentName() != "EquipmentView") return;
        Click(Current<View::EquipmentView>()->m_NextButton);
    }
    // One Back can press escape twice: the first may land on the loadout screen, and LeaveLoadout
    // then presses again. If the first press opens a question instead, the current view is not the
    // loadout screen and no second press follows, so the question stays open for the test to
    // answer.
    static void Back() {
        ViewManager::HandleEscape();
        Step(1, 0.05f);
        LeaveLoadout();
    }
    // Walking back passes the loadout screen too.
    static void LeaveLoadout() {
        if (CurrentName() != "EquipmentView") return;
        ViewManager::HandleEscape();
        Step(1, 0.05f);
    }
};

} // namespace

// The list a mode belongs to decides which choice screens follow the difficulty. A new mode has to
// be added to one of these lists, or the count at the end no longer matches the entries of the
// mode screen.
TEST(SetupRouteLists, EveryModeIsInExactlyOneList) {
    using Menus::SetupList;
    const std::vector<GameMode> list1 = {GameMode::Termination, GameMode::TrainAssault,  GameMode::FrontLine,
                                         GameMode::TrainAssaultZ, GameMode::FrontLineZ, GameMode::PilotRescue,
                                         GameMode::PilotRescueZ, GameMode::ArmoredStrike, GameMode::Siege,
                                         GameMode::SiegeZ,      GameMode::BaseInfiltration};
    const std::vector<GameMode> list2 = {GameMode::WaveDefense, GameMode::WaveDefenseZ, GameMode::Stronghold};
    const std::vector<GameMode> list3 = {GameMode::Bodycount,      GameMode::GunGame,       GameMode::Onslaught,
                                         GameMode::ZombieInvasion, GameMode::ZombieGunGame, GameMode::TotallyRandomMess};
    for (GameMode m : list1) EXPECT_EQ(Menus::SetupListOf(m), SetupList::DifficultyOnly) << Engine::EnumName(m);
    for (GameMode m : list2) EXPECT_EQ(Menus::SetupListOf(m), SetupList::WithLength) << Engine::EnumName(m);
    for (GameMode m : list3) EXPECT_EQ(Menus::SetupListOf(m), SetupList::WithLengthAndSpeed) << Engine::EnumName(m);
    EXPECT_EQ(Menus::SetupListOf(GameMode::ShootingRange), SetupList::ShootingRange);
    // 11, 3 and 6 modes make 20; the 2 added are the shooting range, checked just above, and the
    // tutorial, which has a button on the mode screen but is in none of the three lists.
    EXPECT_EQ(list1.size() + list2.size() + list3.size() + 2, View::GameModeView::Entries().size());
}

// Bodycount has the longest route: Easy leads to the length, Long to the spawn speed and Normal to
// the abilities. Four steps back then pass the speed, the length and the difficulty and end at the
// modes. Each case therefore has one more back screen than it has picks.
TEST_F(BattleSetupFlow, EachRouteWalksForwardToTheAbilitiesAndBackToTheModes) {
    struct Case {
        GameMode mode;
        std::vector<std::string> picks;       // choices on the way, in order
        std::vector<std::string> screens;     // the screen after each pick
        std::vector<std::string> backScreens; // walking back from the abilities
    };
    const Case cases[] = {
        {GameMode::Termination, {"Easy"}, {"AbilityView"}, {"DifficultyView", "GameModeView"}},
        {GameMode::Stronghold, {"Easy", "Infinite"}, {"GameLengthView", "AbilityView"},
         {"GameLengthView", "DifficultyView", "GameModeView"}},
        {GameMode::Bodycount, {"Easy", "Long", "Normal"}, {"GameLengthView", "SpawnSpeedView", "AbilityView"},
         {"SpawnSpeedView", "GameLengthView", "DifficultyView", "GameModeView"}},
    };
    OpenModes();
    // Locks are set once per scene: open the modes of the table first.
    PlayableContent& content = PlayerDataManager::SavedData().playableContent;
    content.GameModeTermination = content.GameModeStronghold = true;
    // Loading the start scene again builds a mode screen that sees the flags set above. The old
    // views go with their scene, so no view pointer is kept across this load.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
    Step();
    RunUntilStarted();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.mode)));
        // Puts each case on the mode screen by itself, so a case does not depend on where the one
        // before it stopped.
        ViewManager::SwitchView(Menus::SetupRoute::FindView("GameModeView"));
        Click(Current<View::GameModeView>()->ModeButton(c.mode));
        EXPECT_EQ(GlobalData::GameMode, c.mode);
        ASSERT_EQ(CurrentName(), "DifficultyView");
        // Stops at the first wrong screen, because the next pick would look for its button on a
        // screen that may not have it.
        for (size_t i = 0; i < c.picks.size(); ++i) {
            Pick(c.picks[i]);
            ASSERT_EQ(CurrentName(), c.screens[i]) << "after " << c.picks[i];
        }
        // The length has to be read here, before the walk back resets it. Termination is left out
        // of the length checks because its route has no length screen.
        if (c.mode == GameMode::Stronghold) { EXPECT_EQ(GlobalData::GameLength, GameLength::Infinite); }
        if (c.mode == GameMode::Bodycount) { EXPECT_EQ(GlobalData::GameLength, GameLength::Long); }
        for (const std::string& expected : c.backScreens) {
            Back();
            EXPECT_EQ(CurrentName(), expected);
        }
        // Going back re-entered the length screen, which resets the length.
        if (c.mode != GameMode::Termination) { EXPECT_EQ(GlobalData::GameLength, GameLength::Standard); }
    }
}

// The length screen is opened directly, without the route. The mode is set before each switch
// because the screen picks its choices for the mode when it is entered; switching to the same view
// a second time makes it choose again.
TEST_F(BattleSetupFlow, LengthScreenOffersTheChoicesOfTheMode) {
    OpenModes();
    auto* length = dynamic_cast<View::GameLengthView*>(Menus::SetupRoute::FindView("GameLengthView"));
    ASSERT_NE(length, nullptr);
    // ActiveInHierarchy also needs the parents to be active, so a choice counts as shown only
    // while the length screen itself is open.
    auto shown = [&](const char* name) { return length->ChoiceButton(name)->ActiveInHierarchy(); };
    GlobalData::GameMode = GameMode::WaveDefense;
    ViewManager::SwitchView(length);
    EXPECT_TRUE(shown("Standard") && shown("Infinite"));
    // The choices are joined with "or" under EXPECT_FALSE, so a single one showing is enough to
    // fail. The shown ones above are joined with "and" for the same reason.
    EXPECT_FALSE(shown("VeryShort") || shown("Short") || shown("Long") || shown("VeryLong"));
    GlobalData::GameMode = GameMode::Onslaught;
    ViewManager::SwitchView(length);
    EXPECT_TRUE(shown("VeryShort") && shown("Short") && shown("Standard") && shown("Long") && shown("VeryLong"));
    EXPECT_FALSE(shown("Infinite"));
}

// A refused click must change neither the screen nor the stored choice. Each refusal is checked on
// both, first for a mode, then for a difficulty and last for a spawn speed.
TEST_F(BattleSetupFlow, LockedChoicesOnlyRefuse) {
    OpenModes();
    auto* modes = Current<View::GameModeView>();
    // A new profile: the always-open modes and the three the migration opens react.
    for (const auto& e : View::GameModeView::Entries()) {
        // The lock is read only for entries that can be locked; for the others nothing here relies
        // on the button having such a child.
        Engine::GameObject* lock = Menus::Kit::Find(modes->ModeButton(e.mode), "Lock");
        const bool open = !e.lockable || e.mode == GameMode::TrainAssault || e.mode == GameMode::FrontLine ||
                          e.mode == GameMode::ZombieInvasion;
        if (e.lockable) { EXPECT_EQ(lock->ActiveSelf(), !open) << Engine::EnumName(e.mode); }
    }
    // The expected text is built from the current language's own pattern with the mode's name
    // filled in, so a change of the wording does not break the check.
    EXPECT_EQ(UI::Widgets::GetText(Menus::Kit::Find(modes->ModeButton(GameMode::Onslaught), "Lock/Text")),
              Menus::FormatText(I18N::LanguageManager::Data().gameModeView.LockedMode, {"Gun Game"}));
    // Sets a known mode first, so that a refused click on GunGame can be told from one that stored
    // its mode: Bodycount must still be there afterwards.
    GlobalData::GameMode = GameMode::Bodycount;
    Click(modes->ModeButton(GameMode::GunGame));
    EXPECT_EQ(GlobalData::GameMode, GameMode::Bodycount);
    EXPECT_EQ(CurrentName(), "GameModeView");

    Click(modes->ModeButton(GameMode::Bodycount));
    ASSERT_EQ(CurrentName(), "DifficultyView");
    // Normal is locked for a new profile, so the difficulty screen stays and the stored value is
    // still Easy. The pick of Easy below then goes on to the length.
    Pick("Normal");
    EXPECT_EQ(CurrentName(), "DifficultyView");
    EXPECT_EQ(GlobalData::Difficulty, Difficulty::Easy);
    Pick("Easy");
    Pick("Standard");
    ASSERT_EQ(CurrentName(), "SpawnSpeedView");
    Pick("Fast");
    EXPECT_EQ(CurrentName(), "SpawnSpeedView");
    EXPECT_EQ(GlobalData::GameSpawnSpeed, GameSpawnSpeed::Normal);
}

// Follows one profile through buying, refunding, running short of money and buying again. The data
// reference stays in use throughout, so each amount builds on the one before it.
TEST_F(BattleSetupFlow, AbilitiesAreBoughtRefundedAndTakenIntoTheBattle) {
    OpenModes();
    PlayerData& data = PlayerDataManager::SavedData();
    // The amounts are round so that the sums are easy to follow: 100 cash less 10 for the ammo
    // leaves 90, and 5 gold less 1 for the heavy response leaves 4.
    data.cash = 100;
    data.gold = 5;
    Click(Current<View::GameModeView>()->ModeButton(GameMode::Bodycount));
    Pick("Easy");
    Pick("Standard");
    Pick("Normal");
    auto* abilities = Current<View::AbilityView>();
    ASSERT_NE(abilities, nullptr);
    EXPECT_EQ(abilities->Row(AbilityType::DelayedResponse), nullptr);  // Bodycount leaves it out
    Engine::GameObject* ammo = abilities->Row(AbilityType::ExtraAmmo);
    Engine::GameObject* heavy = abilities->Row(AbilityType::HeavyResponse);
    ASSERT_NE(ammo, nullptr);
    ASSERT_NE(heavy, nullptr);
    EXPECT_EQ(UI::Widgets::GetText(UI::Widgets::ButtonLabel(Menus::Kit::Find(ammo, "PurchaseWithCashButton"))), "$10");
    EXPECT_EQ(UI::Widgets::GetText(UI::Widgets::ButtonLabel(Menus::Kit::Find(ammo, "PurchaseWithGoldButton"))), "1G");

    Click(Menus::Kit::Find(ammo, "PurchaseWithCashButton"));
    Click(Menus::Kit::Find(heavy, "PurchaseWithGoldButton"));
    EXPECT_EQ(data.cash, 90);
    EXPECT_EQ(data.gold, 4);
    EXPECT_TRUE(data.HasAbility(AbilityType::ExtraAmmo) && data.HasAbility(AbilityType::HeavyResponse));
    EXPECT_TRUE(Menus::Kit::Find(ammo, "Equipped")->ActiveSelf());
    EXPECT_FALSE(Menus::Kit::Find(ammo, "PurchaseWithCashButton")->ActiveSelf());
    // The top bar has to follow the purchase at once, without the screen being opened again.
    EXPECT_EQ(UI::Widgets::GetText(View::TopBarView::Instance()->m_CashText), "90");

    // Back asks first; cancelling keeps both.
    Back();
    AnswerConfirm(false);
    EXPECT_EQ(CurrentName(), "AbilityView");
    EXPECT_EQ(data.abilities.size(), 2u);
    Back();
    AnswerConfirm(true);
    // Back already tried to leave the loadout screen, but the question was still open then. Only
    // the confirmed answer moves the route back, so the loadout screen has to be left here. The
    // refund returns each ability in the money it was bought with: 90 + 10 cash and 4 + 1 gold.
    LeaveLoadout();
    EXPECT_EQ(CurrentName(), "SpawnSpeedView");
    EXPECT_EQ(data.cash, 100);
    EXPECT_EQ(data.gold, 5);
    EXPECT_TRUE(data.abilities.empty());

    // Not enough money offers the shop and buys nothing.
    Pick("Normal");
    // The view is fetched again because the route was left and entered anew since the last look.
    abilities = Current<View::AbilityView>();
    // 5 is too little for the ability, so the click brings up the shop question. Declining it must
    // leave both the cash and the list of abilities alone.
    data.cash = 5;
    Click(Menus::Kit::Find(abilities->Row(AbilityType::Veteran), "PurchaseWithCashButton"));
    AnswerConfirm(false);
    EXPECT_FALSE(data.HasAbility(AbilityType::Veteran));
    EXPECT_EQ(data.cash, 5);

    // Bought again, then play: the battle scene loads with the abilities in the profile.
    Click(Menus::Kit::Find(abilities->Row(AbilityType::ExtraAmmo), "PurchaseWithGoldButton"));
    EXPECT_EQ(data.gold, 4);
    // Play first hands the scene's name to the loader, and that name can be read at once. The
    // battle scene becomes the active one only some frames later, which the loop below waits for.
    Click(abilities->m_PlayButton);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Bodycount");
    EXPECT_TRUE(data.HasAbility(AbilityType::ExtraAmmo));
    EXPECT_TRUE(Engine::Network::OfflineMode());
    // The loader opens the battle itself.
    for (int i = 0; i < 200 && Engine::SceneManager::ActiveSceneName() != "Bodycount"; ++i) Step(1, 0.05f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Bodycount");
}

TEST_F(BattleSetupFlow, TheTutorialStartsFromTheModeScreen) {
    OpenModes();
    // Starts from Hard so that the check below proves the tutorial sets Easy itself and does not
    // just find it there.
    GlobalData::Difficulty = Difficulty::Hard;
    Click(Current<View::GameModeView>()->ModeButton(GameMode::Tutorial));
    EXPECT_EQ(GlobalData::GameMode, GameMode::Tutorial);
    EXPECT_EQ(GlobalData::Difficulty, Difficulty::Easy);
    EXPECT_EQ(GlobalData::GameLength, GameLength::Standard);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Tutorial");
    EXPECT_TRUE(Engine::Network::OfflineMode());
    EXPECT_TRUE(Engine::Network::InRoom());
}

// No choice screen is open on this route, so Pick cannot be used and the loadout screen is passed
// directly. The way back from the loadout screen must be the mode screen, as there is no
// difficulty screen in between.
TEST_F(BattleSetupFlow, TheShootingRangeSkipsDifficultyAndAbilities) {
    OpenModes();
    Click(Current<View::GameModeView>()->ModeButton(GameMode::ShootingRange));
    PassLoadout();
    EXPECT_EQ(SceneLoader::LoadSceneName(), "ShootingRange");
    EXPECT_EQ(Menus::SetupRoute::EquipmentReturn(), Menus::SetupRoute::FindView("GameModeView"));
}

// Each mission from the menus' own play button: its scene loads and its
// mode starts.
TEST_F(BattleSetupFlow, EachMissionStartsFromThePlayButton) {
    OpenModes();
    PlayableContent& content = PlayerDataManager::SavedData().playableContent;
    content.GameModeTrainAssault = content.GameModeTrainAssaultZ = true;
    content.GameModePilotRescue = content.GameModePilotRescueZ = true;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
    Step();
    RunUntilStarted();
    for (GameMode mode : {GameMode::TrainAssault, GameMode::TrainAssaultZ, GameMode::PilotRescue, GameMode::PilotRescueZ}) {
        const std::string name(Engine::EnumName(mode));
        SCOPED_TRACE(name);
        // The first mission finds the start scene already active. Each later one begins in the
        // battle scene of the mission before it and has to load the menus again before a mode
        // button can be clicked.
        if (Engine::SceneManager::ActiveSceneName() != "Start") {
            ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
            Step();
            RunUntilStarted();
        }
        ViewManager::SwitchView(Menus::SetupRoute::FindView("GameModeView"));
        Click(Current<View::GameModeView>()->ModeButton(mode));
        ASSERT_EQ(CurrentName(), "DifficultyView");
        Pick("Easy");
        ASSERT_EQ(CurrentName(), "AbilityView");
        Click(Current<View::AbilityView>()->m_PlayButton);
        EXPECT_EQ(SceneLoader::LoadSceneName(), name);
        GameModeBase* started = nullptr;
        // Waits for at most 400 steps of 0.05, which is 20 seconds of stepped time, and ends as
        // soon as the mode runs.
        for (int i = 0; i < 400 && !started; ++i) {
            Step(1, 0.05f);
            // The instance can be there before its mode has started, so both are asked for.
            // Waiting for the instance alone could end too early.
            if (GameModeBase* m = GameModeBase::Instance(); m && m->Started()) started = m;
        }
        ASSERT_NE(started, nullptr);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), name);
        EXPECT_EQ(started->GameMode(), mode);
    }
}

// The base infiltration from the menus' own play button: its scene loads,
// its mode starts unnoticed, and the guards are on their posts.
TEST_F(BattleSetupFlow, BaseInfiltrationStartsFromThePlayButton) {
    OpenModes();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
    Step();
    RunUntilStarted();
    ViewManager::SwitchView(Menus::SetupRoute::FindView("GameModeView"));
    Click(Current<View::GameModeView>()->ModeButton(GameMode::BaseInfiltration));
    ASSERT_EQ(CurrentName(), "DifficultyView");
    Pick("Easy");
    if (CurrentName() == "EquipmentView") Click(Current<View::EquipmentView>()->m_NextButton);
    ASSERT_EQ(CurrentName(), "AbilityView");
    Click(Current<View::AbilityView>()->m_PlayButton);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "BaseInfiltration");
    BaseInfiltration* started = nullptr;
    for (int i = 0; i < 400 && !started; ++i) {
        Step(1, 0.05f);
        // Searches for the concrete type, since the stealth state and the guards are read through
        // it below.
        if (auto* m = Engine::Runtime::Get().FindObjectOfType<BaseInfiltration>(); m && m->Started()) started = m;
    }
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "BaseInfiltration");
    // Read in the same frame in which the start was noticed, before the extra steps give the
    // guards time to act.
    EXPECT_EQ(started->StealthStatus(), StealthStatus::Stealth);
    Step(4, 0.05f);
    EXPECT_EQ(started->StealthEnemies().size(), 6u);
}

namespace {

// The front lines from the play button: the mode, the difficulty, the
// abilities' play button, and the battle scene runs with its mode started.
class FrontLineSetupFlow : public BattleSetupFlow {
protected:
// Mode must be an engine object that can be found by type and has Started(). The difficulty is
// checked at the very end to show that the choice made in the menus outlives the change of scene.
template <class Mode>
void PlayFrontFromTheMenus(GameMode mode, const char* scene) {
    Click(Current<View::GameModeView>()->ModeButton(mode));
    ASSERT_EQ(GlobalData::GameMode, mode);
    ASSERT_EQ(CurrentName(), "DifficultyView");
    Click(Current<View::SetupChoiceView>()->ChoiceButton("Easy"));
    if (CurrentName() == "EquipmentView") Click(Current<View::EquipmentView>()->m_NextButton);
    auto* abilities = Current<View::AbilityView>();
    ASSERT_NE(abilities, nullptr) << CurrentName();
    Click(abilities->m_PlayButton);
    EXPECT_EQ(SceneLoader::LoadSceneName(), scene);
    EXPECT_TRUE(Engine::Network::OfflineMode());
    Mode* started = nullptr;
    for (int i = 0; i < 400 && !started; ++i) {
        Step(1, 0.05f);
        if (Mode* m = Engine::Runtime::Get().FindObjectOfType<Mode>(); m && m->Started()) started = m;
    }
    // The scene is checked before the assertion that can end the helper, so a wrong scene is
    // reported even when the mode never started.
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), scene);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(GlobalData::Difficulty, Difficulty::Easy);
}
};

}  // namespace

TEST_F(FrontLineSetupFlow, FrontLineStartsFromThePlayButton) {
    OpenModes();
    PlayFrontFromTheMenus<FrontLine>(GameMode::FrontLine, "FrontLine");
}

TEST_F(FrontLineSetupFlow, FrontLineZStartsFromThePlayButtonOnceUnlocked) {
    OpenModes();
    PlayerDataManager::SavedData().playableContent.GameModeFrontLineZ = true;
    // The unlock is set after the mode screen was opened, so the screen is switched to again
    // before its button is clicked.
    ViewManager::SwitchView(Menus::SetupRoute::FindView("GameModeView"));
    PlayFrontFromTheMenus<FrontLineZ>(GameMode::FrontLineZ, "FrontLineZ");
}
