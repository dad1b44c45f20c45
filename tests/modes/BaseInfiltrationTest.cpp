#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/ColliderTrigger.h"
#include "app/ui/Widgets.h"
#include "battle/BattleRewards.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Interactables.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "battle/ScriptedPlayer.h"
#include "battle/StealthDetector.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/HumanoidStealthCharacter.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkView.h"
#include "modes/ModeSceneTest.h"
#include "modes/missions/BaseInfiltration.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::AIState;
using Tarvex::BaseInfiltration;
using Tarvex::DetectedStatus;
using Tarvex::Difficulty;
using Tarvex::HumanoidStealthCharacter;
using Tarvex::PlayerController;
using Tarvex::StealthStatus;

float X(const Engine::Component& c) { return c.GetTransform().Position().x; }

// The base on its authored scene, with the host's own routines running as
// in a battle.
class BaseInfiltrationTest : public ModeTestSupport::ModeSceneTest {
protected:
    BaseInfiltration* Start(Difficulty difficulty = Difficulty::Easy) {
        Tarvex::GlobalData::Difficulty = difficulty;
        BaseInfiltration* mode = Load<BaseInfiltration>("BaseInfiltration", Tarvex::GameMode::BaseInfiltration);
        Step(3, 1.0f / 30.0f);
        return mode;
    }
    static PlayerController* Soldier() { return PlayerController::Instance(); }
    static void StandAt(float x) {
        PlayerController* soldier = Soldier();
        ASSERT_NE(soldier, nullptr);
        soldier->Teleport({x, 0.1f, 0});
        Step(2, 1.0f / 30.0f);
    }
    static void Seconds(float s, float dt = 1.0f / 30.0f) { Step(static_cast<int>(std::lround(s / dt)), dt); }
    static std::vector<HumanoidStealthCharacter*> Guards(AIState state) {
        std::vector<HumanoidStealthCharacter*> out;
        for (auto* g : Engine::Runtime::Get().FindObjectsOfType<HumanoidStealthCharacter>())
            if (g->StealthDetector() && g->StealthDetector()->AIState() == state && !g->Health()->Dead()) out.push_back(g);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return X(*a) < X(*b); });
        return out;
    }
    static void Kill(HumanoidStealthCharacter& guard) {
        guard.Health()->TakeDamage(0, 0, 100000, 0, 0, 0);
        Step(2, 1.0f / 30.0f);
    }
    static bool RunFrom(Engine::Component& target, const std::string& method, const Engine::ValueList& args, int sender) {
        Engine::NetworkView* view = Tarvex::Net::ViewOf(target.GetGameObject());
        return view && Engine::NetworkCore::Get().RunCall(*view, method, args, sender);
    }
    static int Guest() { return Tarvex::Net::HostActor() + 1; }
    static std::vector<Tarvex::Loot*> Documents() {
        std::vector<Tarvex::Loot*> out;
        for (auto* l : Engine::Runtime::Get().FindObjectsOfType<Tarvex::Loot>())
            if (!l->Destroyed()) out.push_back(l);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return X(*a) < X(*b); });
        return out;
    }
    static void Take(Tarvex::Loot& loot) {
        StandAt(X(loot));
        loot.TakeRootFromMaster();
        Step(2, 1.0f / 30.0f);
    }
    static bool CamerasWatching(const BaseInfiltration& mode) {
        bool any = false;
        for (Tarvex::StealthCCTV* c : mode.CCTVs()) any |= c && c->Detector() && c->Detector()->Enabled();
        return any;
    }
};

// ---- the played base ----

// What a played base went through.
struct Played {
    bool clear = false, switched = false, stayedQuiet = true, patrolPassedHidden = false, lostByDeath = false;
    int documents = 0, hides = 0, frames = 0;
    std::string scene;
    std::string Describe() const {
        return scene + " clear " + std::to_string(clear) + " switched " + std::to_string(switched) + " quiet " +
               std::to_string(stayedQuiet) + " documents " + std::to_string(documents) + " hides " +
               std::to_string(hides) + " passed " + std::to_string(patrolPassedHidden) + " frames " +
               std::to_string(frames);
    }
};

class BaseInfiltrationBattle : public BaseInfiltrationTest {
protected:
    Played Play(Engine::Handle<BaseInfiltration> mode, int maxSeconds) {
        Played run;
        // While hidden: which side of the spot each patrol guard stood on
        // when the soldier went in.
        std::vector<std::pair<HumanoidStealthCharacter*, float>> sides;
        bool hiding = false;
        for (int frame = 0; frame < 30 * maxSeconds && !AtResultOrMenu(); ++frame) {
            if (BaseInfiltration* m = mode.Get()) {
                run.clear = m->Clear();
                run.lostByDeath = m->LostByPlayerDeath();
                run.switched |= m->CamerasSwitchedOff();
                run.documents = m->CollectedLoots();
                run.stayedQuiet &= m->StealthStatus() == StealthStatus::Stealth;
                if (m->Hiding() != hiding) {
                    hiding = m->Hiding();
                    const float spot = m->HidingSpot() ? X(*m->HidingSpot()) : 0.0f;
                    if (hiding) {
                        ++run.hides;
                        sides.clear();
                        for (auto* g : Guards(AIState::Patrol)) sides.emplace_back(g, X(*g) - spot);
                    }
                }
                if (hiding)
                    for (auto& [g, side] : sides)
                        if (!g->Health()->Dead() && (X(*g) - X(*m->HidingSpot())) * side < 0) run.patrolPassedHidden = true;
            }
            Step(1, 1.0f / 30.0f);
            run.frames = frame + 1;
        }
        run.scene = Engine::SceneManager::ActiveSceneName();
        return run;
    }
};

// The scripted player, by keys alone, slips through the base unseen: it
// switches the cameras off in the command room, waits in a locker while a
// patrol walks past, takes every document and leaves by the exit. The
// battle is cleared with no kill, still quiet, and pays the clear reward
// with the stealth bonus.
TEST_F(BaseInfiltrationBattle, AnUnseenRunSwitchesTheCamerasHidesTakesTheDocumentsAndIsPaidForStealth) {
    Engine::Handle<BaseInfiltration> mode(Start());
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    const Played run = Play(mode, 900);
    EXPECT_EQ(run.scene, "GameResult") << run.Describe();
    EXPECT_TRUE(run.clear && run.switched && run.stayedQuiet) << run.Describe();
    EXPECT_EQ(run.documents, 3) << run.Describe();
    EXPECT_GE(run.hides, 1) << run.Describe();
    EXPECT_TRUE(run.patrolPassedHidden) << run.Describe();
    const Tarvex::GameResultData* result = Tarvex::GlobalData::GameResultData.get();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->cleared);
    EXPECT_EQ(result->kills, 0);
    // The extras: ten per document; the clear pays with the stealth bonus.
    EXPECT_EQ(result->extraCash, 30);
    EXPECT_GE(result->extraEXP, 60);
    Tarvex::BattleRewards::Input in;
    in.mode = Tarvex::GameMode::BaseInfiltration;
    in.clear = true;
    in.clearCash = 100;
    in.clearEXP = 200;
    in.difficulty = Difficulty::Easy;
    in.length = Tarvex::GlobalData::GameLength;
    in.perk = Tarvex::PerkType::Rifleman;
    in.inStealth = false;
    const int plain = Tarvex::BattleRewards::Compute(in).cash;
    in.inStealth = true;
    const int stealthy = Tarvex::BattleRewards::Compute(in).cash;
    EXPECT_GT(stealthy, plain);
    EXPECT_GE(result->rewardCash, stealthy) << plain;
}

// Out to lose, the scripted player walks at the entrance guards in the
// open: the base turns loud and the lone soldier's death fails it.
TEST_F(BaseInfiltrationBattle, AWalkInTheOpenTurnsLoudAndTheSoldiersDeathFails) {
    Engine::Handle<BaseInfiltration> mode(Start());
    ASSERT_TRUE(mode);
    AddScriptedPlayer()->m_Goal = Tarvex::ScriptedPlayer::Goal::Lose;
    const Played run = Play(mode, 300);
    EXPECT_FALSE(run.clear) << run.Describe();
    EXPECT_FALSE(run.stayedQuiet);
    EXPECT_TRUE(run.lostByDeath);
}

// Caught at the start, the soldier (made proof against the fight, so the
// run is decided by the route alone) still takes every document through
// the loud phase and leaves.
TEST_F(BaseInfiltrationBattle, OnceLoudTheRouteIsFoughtThroughToTheExit) {
    UseHeavyLoadout();
    Engine::Handle<BaseInfiltration> mode(Start());
    ASSERT_TRUE(mode);
    Soldier()->Health()->SetDamageFactor(0);
    mode->SwitchStealthToLoud();
    AddScriptedPlayer();
    const Played run = Play(mode, 900);
    EXPECT_EQ(run.scene, "GameResult") << run.Describe();
    EXPECT_TRUE(run.clear) << run.Describe();
    EXPECT_EQ(run.documents, 3);
    EXPECT_EQ(run.hides, 0);
}

// ---- the stealth rules ----

TEST_F(BaseInfiltrationTest, TheStartPlacesGuardsDocumentsCamerasAndClampsTheWeapons) {
    BaseInfiltration* mode = Start();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->StealthStatus(), StealthStatus::Stealth);
    EXPECT_EQ(Guards(AIState::Idle).size(), 2u);
    EXPECT_EQ(Guards(AIState::Patrol).size(), 2u);
    EXPECT_EQ(Documents().size(), 3u);
    EXPECT_EQ(mode->LootSpotCount(), 3);
    EXPECT_EQ(mode->CCTVs().size(), 2u);
    // Watched: the four guards' detectors and the two cameras', once each.
    EXPECT_EQ(mode->StealthEnemies().size(), 6u);
    ASSERT_NE(mode->EscapeTrigger(), nullptr);
    EXPECT_FALSE(mode->EscapeTrigger()->GetGameObject().ActiveSelf());
    // The signs carry the language's texts.
    const auto& g = Tarvex::I18N::LanguageManager::Data().game;
    auto sign = [](Engine::GameObject* o) {
        auto* t = o ? o->GetComponent<Engine::UI::WorldText>() : nullptr;
        return t ? t->GetText() : std::string("(none)");
    };
    EXPECT_EQ(sign(mode->m_CheckpointSign), g.baseCheckpointSign);
    EXPECT_EQ(sign(mode->m_HeadquartersSign), g.baseHeadquartersSign);
    EXPECT_EQ(sign(mode->m_CommandRoomSign), g.baseCommandRoomSign);
    EXPECT_EQ(sign(mode->m_ExitSign), g.baseExitSign);
    for (Tarvex::WeaponBase* w : {Soldier()->CurrentWeapon(), Soldier()->AltWeapon()})
        if (w) {
            EXPECT_LE(w->Range(), BaseInfiltration::MaxWeaponRange);
        }
    // A weapon taken up later (here: its reach raised in the hand) is held
    // to the same reach by the next frame.
    Soldier()->CurrentWeapon()->SetRange(60);
    Step(1, 1.0f / 30.0f);
    EXPECT_LE(Soldier()->CurrentWeapon()->Range(), BaseInfiltration::MaxWeaponRange);
    // A respawn's weapons too.
    mode->ForceSetupWeapons();
    Step(1, 1.0f / 30.0f);
    EXPECT_LE(Soldier()->CurrentWeapon()->Range(), BaseInfiltration::MaxWeaponRange);
}

TEST_F(BaseInfiltrationTest, TheVisibilityTextFollowsTheWatchersAndTheStreamDropsAnUnknownStatus) {
    BaseInfiltration* mode = Start();
    ASSERT_NE(mode, nullptr);
    const auto& g = Tarvex::I18N::LanguageManager::Data().game;
    EXPECT_FALSE(mode->VisibilityTextShown());
    // In front of the yard patrol: the text says visible.
    auto patrols = Guards(AIState::Patrol);
    ASSERT_FALSE(patrols.empty());
    HumanoidStealthCharacter* yard = patrols.front();
    const bool left = yard->StealthDetector()->FacingLeft();
    StandAt(X(*yard) + (left ? -6.0f : 6.0f));
    EXPECT_TRUE(mode->VisibilityTextShown());
    EXPECT_EQ(mode->SyncDetectedStatus(), DetectedStatus::Visible);
    EXPECT_EQ(Tarvex::UI::Widgets::GetText(mode->m_VisibilityText), g.Visible);
    EXPECT_TRUE(mode->SyncDisplayVisibilityText());
    // Out of sight: lost, then the text goes 5 s after the last word.
    StandAt(-40);
    EXPECT_EQ(mode->SyncDetectedStatus(), DetectedStatus::Hidden);
    Seconds(5.5f);
    EXPECT_FALSE(mode->VisibilityTextShown());
    EXPECT_TRUE(mode->SyncDisplayVisibilityText());  // never cleared on the host
    // The receiving side: a change shows, a repeat changes nothing, Hidden
    // hides at once, and a status outside the table is dropped.
    EXPECT_TRUE(mode->ApplyStreamedVisibility(true, 2));
    EXPECT_TRUE(mode->VisibilityTextShown());
    EXPECT_EQ(Tarvex::UI::Widgets::GetText(mode->m_VisibilityText), g.Detected);
    EXPECT_TRUE(mode->ApplyStreamedVisibility(true, 0));
    EXPECT_FALSE(mode->VisibilityTextShown());
    EXPECT_FALSE(mode->ApplyStreamedVisibility(true, 7));
    EXPECT_FALSE(mode->ApplyStreamedVisibility(true, -1));
    EXPECT_EQ(mode->SyncDetectedStatus(), DetectedStatus::Hidden);
    EXPECT_FALSE(mode->VisibilityTextShown());
    // The host writes its stream and ignores one that reaches it.
    Engine::NetworkStreamWriter w;
    mode->OnStreamWrite(w);
    ASSERT_EQ(w.Values().size(), 2u);
    Engine::ValueList forged{true, std::int32_t{2}};
    Engine::NetworkStreamReader r(forged);
    mode->OnStreamRead(r);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_FALSE(mode->VisibilityTextShown());
}

TEST_F(BaseInfiltrationTest, TheCameraSwitchWorksOnceForASoldierAtItAndTheCountdownRuns) {
    BaseInfiltration* mode = Start();
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->CameraSwitch(), nullptr);
    const float at = X(*mode->CameraSwitch());
    EXPECT_EQ(BaseInfiltration::GetCCTVDisableTime(Difficulty::Easy), 600);
    EXPECT_EQ(BaseInfiltration::GetCCTVDisableTime(Difficulty::Nightmare), 360);
    EXPECT_THROW(BaseInfiltration::GetCCTVDisableTime(static_cast<Difficulty>(9)), std::exception);
    // Far from it, and a guest with no soldier there: refused.
    StandAt(at - 20);
    mode->SyncDisableCCTVInteraction();
    RunFrom(*mode, "SyncDisableCCTVInteraction", {}, Guest());
    EXPECT_FALSE(mode->CamerasSwitchedOff());
    EXPECT_TRUE(CamerasWatching(*mode));
    EXPECT_TRUE(Logged("refused the camera switch"));
    // At it, by the interact key's use: every camera dark, the countdown on.
    StandAt(at);
    mode->CameraSwitch()->Interact();
    Step(2, 1.0f / 30.0f);
    EXPECT_TRUE(mode->CamerasSwitchedOff());
    EXPECT_FALSE(CamerasWatching(*mode));
    for (Tarvex::StealthCCTV* c : mode->CCTVs()) EXPECT_FALSE(c->m_ActiveLight->ActiveSelf());
    EXPECT_FALSE(mode->CameraSwitch()->GetGameObject().ActiveSelf());
    EXPECT_EQ(mode->CameraCountdown(), 600);
    Seconds(10.0f, 0.1f);
    EXPECT_EQ(mode->CameraCountdown(), 590);
    mode->SyncDisableCCTVInteraction();
    EXPECT_EQ(mode->CameraCountdown(), 590);
    // Loud during the countdown: it ends within a second, the cameras stay dark.
    mode->SwitchStealthToLoud();
    Seconds(1.2f, 0.1f);
    EXPECT_EQ(mode->CameraCountdown(), 0);
    EXPECT_FALSE(mode->m_DisabledCameraTimeText->ActiveSelf());
    EXPECT_FALSE(CamerasWatching(*mode));
}

TEST_F(BaseInfiltrationTest, TheCamerasComeBackWhenTheCountdownRunsOut) {
    BaseInfiltration* mode = Start(Difficulty::Nightmare);
    ASSERT_NE(mode, nullptr);
    StandAt(X(*mode->CameraSwitch()));
    mode->SyncDisableCCTVInteraction();
    EXPECT_EQ(mode->CameraCountdown(), 360);
    StandAt(-140);  // the soldier out of everything's way
    Soldier()->Health()->SetDamageFactor(0);
    Seconds(361.0f, 0.25f);
    EXPECT_EQ(mode->StealthStatus(), StealthStatus::Stealth);
    EXPECT_TRUE(CamerasWatching(*mode));
}

TEST_F(BaseInfiltrationTest, HidingParksTheSoldierPausesTheIdleWatchAndLoudEndsIt) {
    BaseInfiltration* mode = Start();
    ASSERT_NE(mode, nullptr);
    ASSERT_FALSE(mode->Hidables().empty());
    Tarvex::Hidable* spot = mode->Hidables().front();
    StandAt(X(*spot));
    spot->Interact();
    Step(2, 1.0f / 30.0f);
    ASSERT_TRUE(mode->Hiding());
    EXPECT_EQ(mode->HidingSpot(), spot);
    EXPECT_NEAR(X(*Soldier()), mode->m_HidingDestination->Position().x, 0.5f);
    EXPECT_EQ(Tarvex::PlayerCameraController::Instance()->Target(), spot->m_CameraPosition);
    auto* input = Tarvex::InGameInputManager::Instance();
    EXPECT_TRUE(input->UnhideInput().Enable);
    EXPECT_FALSE(input->m_MovementInput.Enable);
    // Out of every watcher's reach there, and the idle watch stands still
    // however long the soldier waits in the locker.
    for (Tarvex::StealthDetector* d : mode->StealthEnemies()) {
        const Engine::Vector3 a = d->GetTransform().Position(), b = Soldier()->GetTransform().Position();
        EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), d->m_DetectDistance + 5);
    }
    Seconds(400.0f, 0.25f);
    EXPECT_FALSE(mode->IsGameOver());
    ASSERT_TRUE(mode->Hiding());
    // The unhide key brings the soldier back to the spot.
    input->SetEmulatePCInput(true);
    Engine::Input::InjectKeyDown("E");
    Step(1, 1.0f / 30.0f);
    Engine::Input::InjectKeyUp("E");
    Step(1, 1.0f / 30.0f);
    EXPECT_FALSE(mode->Hiding());
    EXPECT_NEAR(X(*Soldier()), X(*spot), 0.5f);
    EXPECT_FALSE(input->UnhideInput().Enable);
    EXPECT_TRUE(input->m_MovementInput.Enable);
    // Hidden when the alarm sounds: back at the spot, every spot gone, and
    // no hiding any more.
    spot->Interact();
    Step(2, 1.0f / 30.0f);
    ASSERT_TRUE(mode->Hiding());
    mode->SwitchStealthToLoud();
    EXPECT_FALSE(mode->Hiding());
    EXPECT_NEAR(X(*Soldier()), X(*spot), 0.5f);
    EXPECT_FALSE(spot->GetGameObject().ActiveSelf());
    EXPECT_TRUE(mode->Hidables().empty());
    mode->Hide(*spot);
    EXPECT_FALSE(mode->Hiding());
}

TEST_F(BaseInfiltrationTest, TheSwitchToLoudIsTheHostsAndRaisesEveryWatcherOnce) {
    BaseInfiltration* mode = Start();
    ASSERT_NE(mode, nullptr);
    StandAt(-40);
    EXPECT_FALSE(RunFrom(*mode, "SwitchStealthToLoud", {}, Guest()));
    EXPECT_EQ(mode->StealthStatus(), StealthStatus::Stealth);
    mode->SwitchStealthToLoud();
    mode->SwitchStealthToLoud();
    EXPECT_EQ(mode->LoudCount(), 1);
    EXPECT_EQ(mode->StealthStatus(), StealthStatus::Loud);
    for (Tarvex::StealthDetector* d : mode->StealthEnemies()) EXPECT_EQ(d->AIState(), AIState::Detected);
    auto* alarm = mode->GetGameObject().GetComponent<Engine::Audio::AudioSource>();
    ASSERT_NE(alarm, nullptr);
    EXPECT_TRUE(alarm->Loop());
    EXPECT_FALSE(mode->CameraSwitch()->GetGameObject().ActiveSelf());
    // The camera switch once loud sends nothing.
    StandAt(X(*mode->CameraSwitch()));
    mode->CameraSwitch()->Interact();
    Step(2, 1.0f / 30.0f);
    EXPECT_FALSE(mode->CamerasSwitchedOff());
}

TEST_F(BaseInfiltrationTest, ADeadPatrolGuardComesBackWhenNobodyIsNearAndNeverOnceLoud) {
    BaseInfiltration* mode = Start();
    ASSERT_NE(mode, nullptr);
    auto patrols = Guards(AIState::Patrol);
    ASSERT_EQ(patrols.size(), 2u);
    HumanoidStealthCharacter* yard = patrols.front();
    Tarvex::StealthDetector* detector = yard->StealthDetector();
    const std::size_t watched = mode->StealthEnemies().size();
    // Killed quietly with the soldier near its spawn point.
    StandAt(-10);
    Kill(*yard);
    EXPECT_EQ(mode->StealthKilled(), 1);
    EXPECT_EQ(mode->Kills(), 1);
    EXPECT_EQ(mode->StealthEnemies().size(), watched - 1);
    EXPECT_EQ(std::count(mode->StealthEnemies().begin(), mode->StealthEnemies().end(), detector), 0);
    ASSERT_EQ(mode->DeadPatrolGuardSpawnPoints().size(), 1u);
    EXPECT_EQ(mode->ExtraCashReward(), 7);
    EXPECT_EQ(mode->ExtraEXPReward(), 14);
    Seconds(11.0f);
    EXPECT_EQ(mode->DeadPatrolGuardSpawnPoints().size(), 1u);
    EXPECT_EQ(Guards(AIState::Patrol).size(), 1u);
    // Everyone 50 or more away: back at the next check, watched once.
    StandAt(X(*mode->DeadPatrolGuardSpawnPoints().front()) + 60);
    Seconds(5.5f);
    EXPECT_TRUE(mode->DeadPatrolGuardSpawnPoints().empty());
    EXPECT_EQ(Guards(AIState::Patrol).size(), 2u);
    EXPECT_EQ(mode->StealthEnemies().size(), watched);
    // After the alarm a killed patrol guard stays dead, its kill pays no
    // stealth extra, and the earlier stealth kill's extra is gone too.
    mode->SwitchStealthToLoud();
    Step(2, 1.0f / 30.0f);
    for (auto* g : Engine::Runtime::Get().FindObjectsOfType<HumanoidStealthCharacter>())
        if (!g->Health()->Dead() && X(*g) < 60) Kill(*g);
    EXPECT_EQ(mode->StealthKilled(), 1);
    EXPECT_EQ(mode->ExtraCashReward(), 0);
    EXPECT_EQ(mode->ExtraEXPReward(), 0);
    StandAt(300);
    Seconds(11.0f);
    EXPECT_FALSE(mode->DeadPatrolGuardSpawnPoints().empty());
}

TEST_F(BaseInfiltrationTest, TheLoudCyclesComeFromAheadThenFromBehindAndHardenTwice) {
    BaseInfiltration* mode = Start();
    ASSERT_NE(mode, nullptr);
    StandAt(-30);
    Soldier()->Health()->SetDamageFactor(0);
    mode->SwitchStealthToLoud();
    // Nothing for 15 s, then three soldiers a cycle.
    Seconds(14.5f);
    EXPECT_EQ(mode->SpawnCycles(), 0);
    Seconds(1.0f);
    EXPECT_EQ(mode->SpawnCycles(), 1);
    EXPECT_EQ(mode->Alive(), 3);
    // Ahead of the soldier, more than 20 out, nearest first.
    const auto ahead = mode->GetClosestLoudSpawns();
    ASSERT_GE(ahead.size(), 3u);
    float last = 0;
    for (Engine::Transform* p : ahead) {
        const float d = std::hypot(p->Position().x - X(*Soldier()), p->Position().y - Soldier()->GetTransform().Position().y);
        EXPECT_GE(p->Position().x, X(*Soldier()));
        EXPECT_GT(d, 20.0f);
        EXPECT_GE(d, last);
        last = d;
    }
    // Every document taken: from behind the rearmost soldier.
    for (Tarvex::Loot* doc : Documents()) Take(*doc);
    EXPECT_EQ(mode->CollectedLoots(), 3);
    EXPECT_TRUE(mode->EscapeAvailable());
    EXPECT_TRUE(mode->EscapeTrigger()->GetGameObject().ActiveSelf());
    StandAt(60);
    for (Engine::Transform* p : mode->GetClosestLoudSpawns()) EXPECT_LE(p->Position().x, 60.0f);
    // The cap holds the count; the level rises after the 10th and the
    // 20th cycle and never again.
    mode->m_MaxSpawn = mode->Alive();
    const int alive = mode->Alive();
    EXPECT_EQ(mode->SpawnEnemies(), 0);
    EXPECT_EQ(mode->Alive(), alive);
    while (mode->SpawnCycles() < 9) mode->CountSpawnCycle();
    EXPECT_EQ(mode->m_ActiveSpawnerCount, 3);
    mode->CountSpawnCycle();
    EXPECT_EQ(mode->m_ActiveSpawnerCount, 4);
    EXPECT_EQ(mode->m_LoudEnemyHealth, 125);
    while (mode->SpawnCycles() < 20) mode->CountSpawnCycle();
    EXPECT_EQ(mode->m_ActiveSpawnerCount, 5);
    EXPECT_EQ(mode->m_LoudEnemyArmor, 150);
    while (mode->SpawnCycles() < 40) mode->CountSpawnCycle();
    EXPECT_EQ(mode->m_ActiveSpawnerCount, 5);
    EXPECT_EQ(mode->m_LoudEnemyHealth, 150);
}

TEST_F(BaseInfiltrationTest, DocumentsAndTheExitAreTheHostsWord) {
    BaseInfiltration* mode = Start();
    ASSERT_NE(mode, nullptr);
    // A guest's forged document and exit before the documents: refused.
    EXPECT_FALSE(RunFrom(*mode, "SyncTakeLoot", {std::uint8_t{100}}, Guest()));
    EXPECT_EQ(mode->CollectedLoots(), 0);
    RunFrom(*mode, "HandleEscapeTrigger", {}, Guest());
    EXPECT_FALSE(mode->IsGameOver());
    EXPECT_TRUE(Logged("refused an exit before every document"));
    auto docs = Documents();
    ASSERT_EQ(docs.size(), 3u);
    for (std::size_t i = 0; i < docs.size(); ++i) {
        Take(*docs[i]);
        EXPECT_EQ(mode->CollectedLoots(), static_cast<int>(i) + 1);
        EXPECT_EQ(mode->EscapeAvailable(), i + 1 == docs.size());
    }
    EXPECT_EQ(Tarvex::InGameManager::Instance()->Score(), 150);
    EXPECT_EQ(mode->ExtraCashReward(), 30);
    EXPECT_EQ(mode->ExtraEXPReward(), 60);
    // A repeated word counts nothing more.
    mode->SyncTakeLoot(100);
    EXPECT_EQ(mode->CollectedLoots(), 3);
    // A guest whose soldier is not at the exit: refused.
    RunFrom(*mode, "HandleEscapeTrigger", {}, Guest());
    EXPECT_FALSE(mode->IsGameOver());
    EXPECT_TRUE(Logged("refused an exit from a soldier not at it"));
    // The host's own soldier at the exit clears the battle.
    const auto& area = mode->EscapeArea();
    StandAt(0.5f * (area.min.x + area.max.x));
    Step(3, 1.0f / 30.0f);
    EXPECT_TRUE(mode->Clear());
}

TEST_F(BaseInfiltrationTest, GuardsAreScaledByTheDifficultyAndSpecialOnesFollowTheChance) {
    EXPECT_EQ(BaseInfiltration::GetStealthSpecialUnitSpawnChanceWithDifficultyFactor(Difficulty::Easy), 0);
    EXPECT_EQ(BaseInfiltration::GetStealthSpecialUnitSpawnChanceWithDifficultyFactor(Difficulty::Nightmare), 75);
    EXPECT_THROW(BaseInfiltration::GetStealthSpecialUnitSpawnChanceWithDifficultyFactor(static_cast<Difficulty>(9)),
                 std::exception);
    struct Case {
        Difficulty difficulty;
    } cases[] = {{Difficulty::Easy}, {Difficulty::Nightmare}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        BaseInfiltration* mode = Start(c.difficulty);
        ASSERT_NE(mode, nullptr);
        for (HumanoidStealthCharacter* g : Guards(AIState::Idle)) {
            const bool special = g->Armor() && g->Armor()->MaxValue() > 100;
            const float base = special ? 150 : 100;
            EXPECT_FLOAT_EQ(g->Health()->MaxValue(), Tarvex::GameModeBase::GetHPWithDifficultyFactor(base));
            EXPECT_FLOAT_EQ(g->MoveSpeed(), Tarvex::GameModeBase::GetSpeedWithDifficultyFactor(0.3f));
            if (c.difficulty == Difficulty::Easy) {
                EXPECT_FALSE(special);
            }
        }
    }
}

}  // namespace
