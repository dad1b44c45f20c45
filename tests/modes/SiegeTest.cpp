#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "app/GlobalData.h"
#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Interactables.h"
#include "battle/Net.h"
#include "battle/NetTesting.h"
#include "battle/PlayerCameraController.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/text/WorldText.h"
#include "app/i18n/Language.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkView.h"
#include "modes/ModeSceneTest.h"
#include "modes/missions/Siege.h"
#include "modes/missions/SiegeZ.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::Difficulty;
using Tarvex::LootType;
using Tarvex::MapFloor;
using Tarvex::MapRoom;
using Tarvex::MapTransition;
using Tarvex::Siege;
using Tarvex::SiegeAllyType;
using Tarvex::SiegeZ;
using Tarvex::TransitionType;

class SiegeBattle : public ModeTestSupport::ModeSceneTest {
protected:
    template <class Mode = Siege>
    Mode* Start(const std::string& scene = "Siege", Tarvex::GameMode value = Tarvex::GameMode::Siege) {
        return ModeSceneTest::Load<Mode>(scene, value);
    }
    static Tarvex::PlayerController* Soldier() { return Tarvex::PlayerController::Instance(); }
    static void Untouchable() {
        if (Tarvex::PlayerController* soldier = Soldier()) soldier->Health()->SetDamageFactor(0);
    }
    static void Seconds(float s) { Step(static_cast<int>(std::lround(s * 30)), 1.0f / 30.0f); }
    static bool RunFrom(Engine::Component& target, const std::string& method, const Engine::ValueList& args, int sender) {
        Engine::NetworkView* view = Tarvex::Net::ViewOf(target.GetGameObject());
        return view && Engine::NetworkCore::Get().RunCall(*view, method, args, sender);
    }
    static int Guest() { return Tarvex::Net::HostActor() + 1; }
    // Past the van's approach: the soldier stands on the street.
    static Siege* Arrive(Siege* mode) {
        for (int i = 0; i < 30 * 8 && mode && !mode->ApproachDone(); ++i) Step(1, 1.0f / 30.0f);
        return mode && mode->ApproachDone() ? mode : nullptr;
    }
    // The soldier at the transition uses it (the host's own request).
    static void Use(Siege& mode, MapTransition* t) {
        ASSERT_NE(t, nullptr);
        Soldier()->Teleport(t->GetTransform().Position());
        Step(1, 1.0f / 30.0f);
        mode.HandlePlayerTransition(mode.TransitionIndex(t));
        Step(2, 1.0f / 30.0f);
    }
    static int LivingEnemiesIn(const Tarvex::MapBase* piece) {
        int n = 0;
        for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>()) {
            const float x = u->GetTransform().Position().x;
            const Tarvex::Health* h = u->GetGameObject().GetComponent<Tarvex::Health>();
            if (u->UnitTeam() == Tarvex::UnitTeam::Enemy && h && !h->Dead() && x >= piece->Bounds.x && x <= piece->Bounds.y)
                ++n;
        }
        return n;
    }
    static void KillEnemiesIn(const Tarvex::MapBase* piece, const Tarvex::BaseCharacterController* spare = nullptr) {
        for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>()) {
            if (u == spare) continue;
            const float x = u->GetTransform().Position().x;
            Tarvex::Health* h = u->GetGameObject().GetComponent<Tarvex::Health>();
            if (u->UnitTeam() == Tarvex::UnitTeam::Enemy && h && !h->Dead() && x >= piece->Bounds.x && x <= piece->Bounds.y)
                h->TakeDamage(0, 0, 1e7f, 0, 0, 0);
        }
        Step(2, 1.0f / 30.0f);
    }
    // Every room of the floor entered and cleared, then the floor itself.
    static void SecureFloor(Siege& mode) {
        MapFloor* floor = mode.CurrentFloor();
        ASSERT_NE(floor, nullptr);
        for (std::size_t i = 0; i < mode.DrawnRooms().size(); ++i) {
            Use(mode, floor->RoomTransitions[i]);
            KillEnemiesIn(mode.DrawnRooms()[i]);
            Use(mode, mode.DrawnRooms()[i]->FloorTransition);
        }
        KillEnemiesIn(floor);
    }
    static std::string Text(Engine::GameObject* o) { return Tarvex::UI::Widgets::GetText(o); }
};

// By keys and mouse only: into the building, three floors with their
// rooms, the stairs, the rooftop and its boss; cleared, and the result
// follows. The zombie twin is played the same way.
TEST_F(SiegeBattle, TheScriptedPlayerClearsThreeFloorsAndTheBossInBothTwins) {
    struct Case {
        const char* scene;
        Tarvex::GameMode mode;
    };
    for (const Case& c : {Case{"Siege", Tarvex::GameMode::Siege}, Case{"SiegeZ", Tarvex::GameMode::SiegeZ}}) {
        SCOPED_TRACE(c.scene);
        UseHeavyLoadout();
        Engine::Handle<Siege> mode(c.mode == Tarvex::GameMode::Siege ? Start() : Start<SiegeZ>(c.scene, c.mode));
        ASSERT_TRUE(mode);
        AddScriptedPlayer();
        int level = 0, kills = 0;
        bool rooftop = false, clear = false;
        for (int frame = 0; frame < 30 * 600 && !AtResultOrMenu(); ++frame) {
            if (Siege* m = mode.Get()) {
                level = m->CurrentFloorLevel();
                rooftop |= m->OnRooftop();
                clear = m->Clear();
                kills = m->Kills();
            }
            Step(1, 1.0f / 30.0f);
        }
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "GameResult") << "level " << level << " kills " << kills;
        EXPECT_TRUE(clear);
        EXPECT_TRUE(rooftop);
        EXPECT_EQ(level, 3);
        ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
        EXPECT_EQ(Tarvex::GlobalData::GameResultData->gameMode, c.mode);
        TearDown();
        SetUp();
    }
}

TEST(SiegeTables, FloorsTimersAndResistancesByDifficultyAndErrorsOutsideThem) {
    struct Row {
        Difficulty d;
        int floors, respawn, resistance;
        float multiplier;
    };
    for (const Row& r : {Row{Difficulty::Easy, 3, 20, 0, 1.5f}, Row{Difficulty::Normal, 6, 30, 30, 1},
                         Row{Difficulty::Hard, 9, 40, 60, 0.5f}, Row{Difficulty::Extreme, 12, 50, 90, 0.25f},
                         Row{Difficulty::Nightmare, 15, 60, 95, 0.125f}}) {
        EXPECT_EQ(Siege::GetFloorLevelToClear(r.d), r.floors);
        EXPECT_EQ(Siege::GetAllyRespawnTime(r.d), r.respawn);
        EXPECT_EQ(Siege::GetBossStumbleResistance(r.d), r.resistance);
        EXPECT_FLOAT_EQ(Siege::LootMultiplier(r.d), r.multiplier);
    }
    for (auto* table : {&Siege::GetFloorLevelToClear, &Siege::GetAllyRespawnTime, &Siege::GetBossStumbleResistance}) {
        try {
            table(Difficulty::None);
            ADD_FAILURE();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Invalid Difficulty: None");
        }
    }
    // The enemies' guns grow with the floor; the highest level a battle
    // reaches (the Nightmare rooftop) has its own row.
    EXPECT_EQ(Siege::EnemyWeapons(0).size(), 3u);
    EXPECT_EQ(Siege::EnemyWeapons(3), Siege::EnemyWeapons(0));
    EXPECT_EQ(Siege::EnemyWeapons(4).size(), 5u);
    EXPECT_EQ(Siege::EnemyWeapons(12).size(), 6u);
    EXPECT_EQ(Siege::EnemyWeapons(15).size(), 7u);
}

// The remaining floors read 4 outside and on the first floor, then 3, 2
// and 1 on the rooftop (Easy); the team-mates follow the host through
// every door, and the view keeps within the piece it entered.
TEST_F(SiegeBattle, FloorsClimbToTheRooftopAndTheRemainingFloorsCountDown) {
    Siege* mode = Start();
    ASSERT_NE(mode, nullptr);
    // The view rides with the van, and the soldier steps out of its door.
    ASSERT_NE(mode->m_ApproachingVanAnimator, nullptr);
    Engine::Transform& van = mode->m_ApproachingVanAnimator->GetTransform();
    EXPECT_EQ(Tarvex::PlayerCameraController::Instance()->Target(), van.Find("Sprite/CamTrack"));
    ASSERT_EQ(Arrive(mode), mode);
    Untouchable();
    EXPECT_LT(std::fabs(Soldier()->GetTransform().Position().x - van.Find("Sprite/PlayerPosition")->Position().x), 0.5f);
    EXPECT_NE(Tarvex::PlayerCameraController::Instance()->Target(), van.Find("Sprite/CamTrack"));
    const auto& g = Tarvex::I18N::LanguageManager::Data().game;
    auto remaining = [&](int n) {
        return Tarvex::TextFormat::Format("- {0} ({1})", {g.ClearBuilding, Tarvex::TextFormat::Format(g.RemainigFloors, {n})});
    };
    EXPECT_EQ(Text(mode->m_RemainFloorText), remaining(4));
    EXPECT_EQ(Text(mode->m_ObjectivesText), g.Objectives + ":");
    Use(*mode, mode->m_EntryTransition);
    ASSERT_TRUE(mode->Entered());
    ASSERT_NE(mode->CurrentFloor(), nullptr);
    EXPECT_EQ(Text(mode->m_RemainFloorText), remaining(4));
    std::set<MapFloor*> floors;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        MapFloor* floor = mode->CurrentFloor();
        floors.insert(floor);
        EXPECT_EQ(mode->CurrentFloorLevel(), level);
        EXPECT_FALSE(mode->FloorCleared());
        const Engine::Vector2 view = Tarvex::PlayerCameraController::Instance()->m_HorizontalBounds;
        EXPECT_EQ(view.x, floor->Bounds.x);
        EXPECT_EQ(view.y, floor->Bounds.y);
        // The team-mates stand beside the host's soldier.
        for (SiegeAllyType t : {SiegeAllyType::Breacher, SiegeAllyType::Pointman, SiegeAllyType::Rifleman})
            if (Tarvex::BaseCharacterController* ally = mode->Ally(t)) {
                EXPECT_LT(std::fabs(ally->GetTransform().Position().x - Soldier()->GetTransform().Position().x), 3.0f);
            }
        // Put elsewhere without a door (a respawn beside the partner): the
        // view follows to that piece and back.
        if (level == 0 && !mode->DrawnRooms().empty()) {
            const Engine::Vector3 here = Soldier()->GetTransform().Position();
            const Tarvex::MapRoom* room = mode->DrawnRooms()[0];
            Soldier()->Teleport(room->EntryPosition());
            Step(2, 1.0f / 30.0f);
            EXPECT_EQ(Tarvex::PlayerCameraController::Instance()->m_HorizontalBounds.x, room->Bounds.x);
            Soldier()->Teleport(here);
            Step(2, 1.0f / 30.0f);
            EXPECT_EQ(Tarvex::PlayerCameraController::Instance()->m_HorizontalBounds.x, floor->Bounds.x);
        }
        SecureFloor(*mode);
        EXPECT_TRUE(mode->FloorCleared());
        EXPECT_EQ(floor->NextTransition->TransitionType(),
                  level == 2 ? TransitionType::Rooftop : TransitionType::StairUp);
        Use(*mode, floor->NextTransition);
    }
    EXPECT_TRUE(mode->OnRooftop());
    EXPECT_EQ(mode->CurrentFloorLevel(), 3);
    EXPECT_EQ(Text(mode->m_RemainFloorText), remaining(1));
    ASSERT_NE(mode->Boss(), nullptr);
    // The rooftop is never reported secured, whatever dies there.
    KillEnemiesIn(mode->Rooftop(), mode->Boss());
    EXPECT_FALSE(mode->FloorCleared());
    EXPECT_FALSE(mode->Clear());
    // The boss's death clears the battle.
    mode->Boss()->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e8f, 0, 0, 0);
    Step(2, 1.0f / 30.0f);
    EXPECT_TRUE(mode->Clear());
}

// A floor whose own enemies are dead stays unsecured while a room is not
// cleared; the stairs are refused meanwhile (an error and the notice, no
// move); re-entering a cleared room makes nobody.
TEST_F(SiegeBattle, TheStairsStayShutUntilEveryRoomIsClearedAndReEntryMakesNobody) {
    Siege* mode = Arrive(Start());
    ASSERT_NE(mode, nullptr);
    Untouchable();
    Use(*mode, mode->m_EntryTransition);
    MapFloor* floor = mode->CurrentFloor();
    ASSERT_NE(floor, nullptr);
    ASSERT_FALSE(mode->DrawnRooms().empty());
    KillEnemiesIn(floor);
    EXPECT_FALSE(mode->FloorCleared());
    EXPECT_GT(mode->RemainEnemies(), 0);
    // The stairs by the interact key: refused here, nothing sent.
    Soldier()->Teleport(floor->NextTransition->GetTransform().Position());
    Step(1, 1.0f / 30.0f);
    floor->NextTransition->Interact();
    Step(1, 1.0f / 30.0f);
    const int stairs = mode->TransitionIndex(floor->NextTransition);
    EXPECT_FALSE(mode->TransitionLocked(stairs));
    EXPECT_EQ(Tarvex::InGameUIManager::Instance()->ETAText(), Tarvex::I18N::LanguageManager::Data().game.SecureRooms);
    // And by a request that arrives all the same.
    mode->HandlePlayerTransition(stairs);
    Step(2, 1.0f / 30.0f);
    EXPECT_EQ(mode->CurrentFloorLevel(), 0);
    EXPECT_TRUE(Logged("not yet secured"));
    // The rooms, one by one; the last one secures the floor.
    for (std::size_t i = 0; i < mode->DrawnRooms().size(); ++i) {
        MapRoom* room = mode->DrawnRooms()[i];
        Use(*mode, floor->RoomTransitions[i]);
        EXPECT_TRUE(room->Initialized);
        KillEnemiesIn(room);
        Use(*mode, room->FloorTransition);
        // Back in: the cleared room stays empty.
        Use(*mode, floor->RoomTransitions[i]);
        EXPECT_EQ(LivingEnemiesIn(room), 0);
        Use(*mode, room->FloorTransition);
    }
    EXPECT_TRUE(mode->FloorCleared());
    EXPECT_EQ(Tarvex::InGameUIManager::Instance()->ETAText(), Tarvex::I18N::LanguageManager::Data().game.FloorSecured);
    const int kills = mode->Kills();
    EXPECT_GT(kills, 0);
    Use(*mode, floor->NextTransition);
    EXPECT_EQ(mode->CurrentFloorLevel(), 1);
    EXPECT_FALSE(mode->FloorCleared());
}

// More doors than rooms: the draw still ends, with distinct rooms, and the
// doors left over stay shut (logged). A floor with nobody to fight is
// secured at once; a room piece drawn again is filled again.
TEST_F(SiegeBattle, TheRoomDrawEndsWithMoreDoorsThanRoomsAndAnEmptyFloorIsSecuredAtOnce) {
    Siege* mode = Arrive(Start());
    ASSERT_NE(mode, nullptr);
    Untouchable();
    MapFloor* wide = nullptr;
    for (MapFloor* f : mode->m_Floors)
        if (!wide || f->RoomTransitions.size() > wide->RoomTransitions.size()) wide = f;
    ASSERT_GE(wide->RoomTransitions.size(), 3u);
    mode->m_Rooms.resize(1);
    mode->GenerateFloor(wide);
    ASSERT_EQ(mode->DrawnRooms().size(), 1u);
    EXPECT_EQ(mode->DrawnRooms()[0], mode->m_Rooms[0]);
    EXPECT_TRUE(Logged("stay shut"));
    EXPECT_EQ(wide->RoomTransitions[0]->m_MapBase, mode->m_Rooms[0]);
    for (std::size_t i = 1; i < wide->RoomTransitions.size(); ++i) {
        EXPECT_TRUE(wide->RoomTransitions[i]->Locked());
        EXPECT_EQ(wide->RoomTransitions[i]->m_MapBase, nullptr);
    }
    // The room's door leads back to this floor's door.
    EXPECT_EQ(mode->m_Rooms[0]->FloorTransition->m_MapBase, wide);
    EXPECT_EQ(mode->m_Rooms[0]->FloorTransition->Destination().x, wide->RoomTransitions[0]->GetTransform().Position().x);
    // Filled once, then drawn again for another floor: filled again.
    mode->GenerateRoom(mode->m_Rooms[0]);
    EXPECT_TRUE(mode->m_Rooms[0]->Initialized);
    mode->GenerateFloor(wide);
    EXPECT_FALSE(mode->m_Rooms[0]->Initialized);
    // Nobody on the floor or behind its door: secured at once.
    KillEnemiesIn(wide);
    KillEnemiesIn(mode->m_Rooms[0]);
    wide->EnemySpawnPoints.clear();
    mode->m_Rooms[0]->EnemySpawnPoints.clear();
    mode->GenerateFloor(wide);
    Step(1, 1.0f / 30.0f);
    EXPECT_EQ(mode->RemainEnemies(), 0);
    EXPECT_TRUE(mode->FloorCleared());
}

// Floor enemies' figures are scaled twice: level 0 has no armour; on level
// 10 of Normal alone (100 + 25) x 0.75^2 health and 25 x 0.75^2 armour.
TEST_F(SiegeBattle, FloorEnemiesAreScaledTwiceAndTheBossOnceMore) {
    Siege* mode = Arrive(Start());
    ASSERT_NE(mode, nullptr);
    Tarvex::GlobalData::Difficulty = Difficulty::Normal;
    Use(*mode, mode->m_EntryTransition);
    MapFloor* floor = mode->CurrentFloor();
    ASSERT_NE(floor, nullptr);
    auto figures = [&](const Tarvex::MapBase* piece) {
        std::pair<float, float> f{-1, -1};
        for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>()) {
            const float x = u->GetTransform().Position().x;
            if (u->UnitTeam() != Tarvex::UnitTeam::Enemy || x < piece->Bounds.x || x > piece->Bounds.y) continue;
            f = {u->GetGameObject().GetComponent<Tarvex::Health>()->MaxValue(),
                 u->GetGameObject().GetComponent<Tarvex::Armor>()->MaxValue()};
        }
        return f;
    };
    EXPECT_FLOAT_EQ(figures(floor).first, 100 * 0.75f * 0.75f);
    EXPECT_FLOAT_EQ(figures(floor).second, 0);
    EXPECT_FLOAT_EQ(mode->GetEnemyHealth(), 75);
    KillEnemiesIn(floor);
    MapFloor* other = mode->m_Floors[0] == floor ? mode->m_Floors[1] : mode->m_Floors[0];
    for (int i = 0; i < 10; ++i) mode->SyncStairUp();
    mode->GenerateFloor(other);
    EXPECT_FLOAT_EQ(figures(other).first, 125 * 0.75f * 0.75f);
    EXPECT_FLOAT_EQ(figures(other).second, 25 * 0.75f * 0.75f);
}

// Each kind of loot on every device, by the mode's table: contraband in
// Siege and samples in the twin count with the score and the pop-up; the
// heals and repairs carry the difficulty's multiplier; a kind the mode
// does not know is logged and changes nothing.
TEST_F(SiegeBattle, LootTakesEffectByTheModesTable) {
    struct Row {
        bool zombies;
        LootType type;
        Difficulty d;
        int contraband;      // counted pieces after it
        float healed;        // health gained from 10
        float repaired;      // armour gained from 0
        bool known;
    };
    const Row rows[] = {
        {false, LootType::Weapon, Difficulty::Easy, 1, 0, 0, true},
        {false, LootType::Drug, Difficulty::Easy, 1, 0, 0, true},
        {false, LootType::Medkit, Difficulty::Nightmare, 0, 3.125f, 0, true},
        {false, LootType::Medkit, Difficulty::Easy, 0, 37.5f, 0, true},
        {false, LootType::ArmorVest, Difficulty::Easy, 0, 0, 150, true},
        {false, LootType::ArmorHelmet, Difficulty::Normal, 0, 0, 25, true},
        {false, LootType::BloodSample, Difficulty::Easy, 0, 0, 0, false},
        {false, LootType::Document, Difficulty::Easy, 0, 0, 0, false},
        {true, LootType::BloodSample, Difficulty::Easy, 1, 0, 0, true},
        {true, LootType::Medkit, Difficulty::Hard, 0, 12.5f, 0, true},
        {true, LootType::ArmorVest, Difficulty::Extreme, 0, 0, 25, true},
        {true, LootType::Weapon, Difficulty::Easy, 0, 0, 0, false},
        {true, LootType::Drug, Difficulty::Easy, 0, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.zombies ? "SiegeZ " : "Siege ") + std::string(Engine::EnumName(r.type)) + " " +
                     std::string(Engine::EnumName(r.d)));
        Siege* mode = r.zombies ? Start<SiegeZ>("SiegeZ", Tarvex::GameMode::SiegeZ) : Start();
        ASSERT_NE(mode, nullptr);
        m_Logged.clear();
        Tarvex::GlobalData::Difficulty = r.d;
        Tarvex::PlayerController* soldier = Soldier();
        soldier->Health()->Initialize(10, 500);
        soldier->Armor()->Initialize(0, 500);
        const int score = Tarvex::InGameManager::Instance()->Score();
        EXPECT_TRUE(RunFrom(*mode, "SyncTakeLoot", {static_cast<std::uint8_t>(r.type)}, Tarvex::Net::HostActor()));
        Step(1, 1.0f / 30.0f);
        EXPECT_EQ(mode->Contraband(), r.contraband);
        EXPECT_EQ(mode->ExtraCashReward(), 5 * r.contraband);
        EXPECT_EQ(mode->ExtraEXPReward(), 10 * r.contraband);
        EXPECT_EQ(Tarvex::InGameManager::Instance()->Score() - score, 10 * r.contraband);
        EXPECT_FLOAT_EQ(soldier->Health()->Value() - 10, r.healed);
        EXPECT_FLOAT_EQ(soldier->Armor()->Value(), r.repaired);
        EXPECT_EQ(Logged("Invalid LootType: " + std::string(Engine::EnumName(r.type))), !r.known);
        // Nobody but the host tells it.
        EXPECT_FALSE(RunFrom(*mode, "SyncTakeLoot", {static_cast<std::uint8_t>(LootType::Weapon)}, Guest()));
        EXPECT_EQ(mode->Contraband(), r.contraband);
        TearDown();
        SetUp();
    }
}

// A loot pressed out of reach is refused by the host: the press lapses
// after 2 s, and the loot is taken once in reach, counted once.
TEST_F(SiegeBattle, ARefusedLootAndARefusedDoorLapseAndWorkOnceInReach) {
    Siege* mode = Arrive(Start());
    ASSERT_NE(mode, nullptr);
    Untouchable();
    Use(*mode, mode->m_EntryTransition);
    ASSERT_FALSE(mode->Loots().empty());
    Tarvex::Loot* loot = mode->Loots()[0];
    const Engine::Vector3 at = loot->GetTransform().Position();
    Soldier()->Teleport(at + Engine::Vector3{6, 0, 0});
    Step(1, 1.0f / 30.0f);
    loot->Interact();
    EXPECT_TRUE(loot->Requested());
    EXPECT_FALSE(loot->Destroyed());
    EXPECT_TRUE(Logged("out of reach"));
    Seconds(2.2f);
    EXPECT_FALSE(loot->Requested());
    Soldier()->Teleport(at);
    Step(1, 1.0f / 30.0f);
    const int before = mode->Contraband();
    const LootType type = loot->LootType();
    loot->Interact();
    Step(2, 1.0f / 30.0f);
    EXPECT_TRUE(loot->Destroyed());
    if (type == LootType::Weapon || type == LootType::Drug) {
        EXPECT_EQ(mode->Contraband(), before + 1);
    }
    // A door pressed from afar: the host refuses, the lock lapses.
    MapFloor* floor = mode->CurrentFloor();
    MapTransition* door = floor->RoomTransitions[0];
    const int index = mode->TransitionIndex(door);
    Soldier()->Teleport(door->GetTransform().Position() + Engine::Vector3{12, 0, 0});
    Step(1, 1.0f / 30.0f);
    door->Interact();
    EXPECT_TRUE(mode->TransitionLocked(index));
    EXPECT_TRUE(Logged("the sender is not at it"));
    door->Interact();
    Seconds(2.2f);
    EXPECT_FALSE(mode->TransitionLocked(index));
    Soldier()->Teleport(door->GetTransform().Position());
    Step(1, 1.0f / 30.0f);
    door->Interact();
    Step(2, 1.0f / 30.0f);
    EXPECT_FALSE(mode->TransitionLocked(index));
    EXPECT_EQ(mode->PieceAt(Soldier()->GetTransform().Position().x), door->m_MapBase);
}

// Requests the host must not serve: no such door, a door of another level,
// the entrance again, a sender with no soldier at the door, a climb of an
// unsecured floor; moves, level changes, statuses, loot and timers told by
// anyone but the host; a move to a point off the battlefield.
TEST_F(SiegeBattle, ForgedCallsAreRefused) {
    Siege* mode = Arrive(Start());
    ASSERT_NE(mode, nullptr);
    Untouchable();
    const int entrance = mode->TransitionIndex(mode->m_EntryTransition);
    // A guest without a soldier at the entrance, and doors out of range.
    RunFrom(*mode, "HandlePlayerTransition", {std::int32_t{entrance}}, Guest());
    for (int bad : {-1, 9999}) mode->HandlePlayerTransition(bad);
    Step(2, 1.0f / 30.0f);
    EXPECT_FALSE(mode->Entered());
    // The host itself, from afar.
    Soldier()->Teleport(mode->m_EntryTransition->GetTransform().Position() + Engine::Vector3{-20, 0, 0});
    Step(1, 1.0f / 30.0f);
    mode->HandlePlayerTransition(entrance);
    EXPECT_FALSE(mode->Entered());
    Use(*mode, mode->m_EntryTransition);
    ASSERT_TRUE(mode->Entered());
    MapFloor* floor = mode->CurrentFloor();
    // The entrance a second time: the first floor is not generated again.
    const std::vector<MapRoom*> rooms = mode->DrawnRooms();
    const Engine::Vector3 here = Soldier()->GetTransform().Position();
    Soldier()->Teleport(mode->m_EntryTransition->GetTransform().Position());
    Step(1, 1.0f / 30.0f);
    mode->HandlePlayerTransition(entrance);
    Step(1, 1.0f / 30.0f);
    EXPECT_EQ(mode->CurrentFloor(), floor);
    EXPECT_EQ(mode->DrawnRooms(), rooms);
    Soldier()->Teleport(here);
    // A door of a floor that is not the current one.
    for (MapFloor* other : mode->m_Floors) {
        if (other == floor) continue;
        Soldier()->Teleport(other->RoomTransitions[0]->GetTransform().Position());
        Step(1, 1.0f / 30.0f);
        mode->HandlePlayerTransition(mode->TransitionIndex(other->RoomTransitions[0]));
        Step(1, 1.0f / 30.0f);
        EXPECT_NE(mode->PieceAt(Soldier()->GetTransform().Position().x), other->RoomTransitions[0]->m_MapBase);
        break;
    }
    EXPECT_TRUE(Logged("not a door of this level"));
    // The host's word from a guest.
    const int level = mode->CurrentFloorLevel();
    EXPECT_FALSE(RunFrom(*mode, "SyncStairUp", {}, Guest()));
    EXPECT_FALSE(RunFrom(*mode, "SyncEnterRooftop", {}, Guest()));
    EXPECT_FALSE(RunFrom(*mode, "SyncFloorStatus", {true}, Guest()));
    EXPECT_FALSE(RunFrom(*mode, "SetAllyRespawnTime", {std::uint8_t{0}}, Guest()));
    EXPECT_FALSE(RunFrom(*mode, "SyncTransition", {std::int32_t{0}, Engine::Vector3{0, 0, 0}}, Guest()));
    EXPECT_FALSE(RunFrom(*mode, "SyncEnterBuilding", {}, Guest()));
    EXPECT_EQ(mode->CurrentFloorLevel(), level);
    EXPECT_FALSE(mode->FloorCleared());
    EXPECT_FALSE(mode->OnRooftop());
    EXPECT_EQ(mode->AllyRespawnTime(SiegeAllyType::Breacher), mode->AllyRespawnTime(SiegeAllyType::Pointman));
    // A move by the host to no door or to a point off the field.
    const Engine::Vector3 before = Soldier()->GetTransform().Position();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    mode->SyncTransition(9999, {before.x, 0, 0});
    mode->SyncTransition(0, {nan, 0, 0});
    mode->SyncTransition(0, {90000, 0, 0});
    Step(1, 1.0f / 30.0f);
    EXPECT_LT(std::fabs(Soldier()->GetTransform().Position().x - before.x), 0.5f);
    // Undefined kinds stop no device.
    mode->SetAllyRespawnTime(7);
    EXPECT_TRUE(Logged("Invalid Siege Ally Type: 7"));
    mode->SyncTakeLoot(222);
    EXPECT_TRUE(Logged("Invalid LootType: 222"));
}

// A team-mate dies on Hard: from the next pass every line shows 39, one
// less each second; on the pass that brings it to 0 it returns at the
// current floor's entry and the line goes. Before the building is
// entered it returns beside the host's soldier at its placement offset.
TEST_F(SiegeBattle, ATeamMatesTimerCountsDownAndItReturnsWhereThePlayersAre) {
    Siege* mode = Arrive(Start());
    ASSERT_NE(mode, nullptr);
    Untouchable();
    Seconds(1.5f);
    const auto& g = Tarvex::I18N::LanguageManager::Data().game;
    // Outside, on Easy: the rifleman back in 20 s beside the soldier.
    Tarvex::BaseCharacterController* rifleman = mode->Ally(SiegeAllyType::Rifleman);
    ASSERT_NE(rifleman, nullptr);
    rifleman->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    Step(2, 1.0f / 30.0f);
    EXPECT_EQ(mode->Ally(SiegeAllyType::Rifleman), nullptr);
    EXPECT_EQ(mode->AllyRespawnTime(SiegeAllyType::Rifleman), 20);
    Seconds(21);
    ASSERT_NE(mode->Ally(SiegeAllyType::Rifleman), nullptr);
    const float beside = Soldier()->GetTransform().Position().x + 1;
    EXPECT_LT(std::fabs(mode->Ally(SiegeAllyType::Rifleman)->GetTransform().Position().x - beside), 1.5f);
    // Inside, on Hard.
    Use(*mode, mode->m_EntryTransition);
    Tarvex::GlobalData::Difficulty = Difficulty::Hard;
    KillEnemiesIn(mode->CurrentFloor());
    Tarvex::BaseCharacterController* breacher = mode->Ally(SiegeAllyType::Breacher);
    ASSERT_NE(breacher, nullptr);
    breacher->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    Step(1, 1.0f / 30.0f);
    Seconds(1.05f);
    const std::string line = Text(mode->m_ReinforcementsTimeText);
    EXPECT_EQ(line, Tarvex::TextFormat::Format("- {0}: {1}{2}", {g.Breacher, 39, g.secondsShort})) << line;
    Seconds(1);
    EXPECT_EQ(Text(mode->m_ReinforcementsTimeText), Tarvex::TextFormat::Format("- {0}: {1}{2}", {g.Breacher, 38, g.secondsShort}));
    Seconds(39);
    ASSERT_NE(mode->Ally(SiegeAllyType::Breacher), nullptr);
    EXPECT_EQ(Text(mode->m_ReinforcementsTimeText), "");
    // At the floor's entry, walking up to the soldier since.
    EXPECT_EQ(mode->PieceAt(mode->Ally(SiegeAllyType::Breacher)->GetTransform().Position().x), mode->CurrentFloor());
}

// Every weapon the soldier holds reaches at most 15, a new one included.
TEST_F(SiegeBattle, EveryWeaponTheSoldierHoldsIsHeldToTheBuildingsRange) {
    Siege* mode = Arrive(Start());
    ASSERT_NE(mode, nullptr);
    Tarvex::WeaponBase* weapon = Soldier()->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_LE(weapon->Range(), Siege::MaxWeaponRange);
    if (Tarvex::WeaponBase* alt = Soldier()->AltWeapon()) {
        EXPECT_LE(alt->Range(), Siege::MaxWeaponRange);
    }
    weapon->SetRange(50);
    Step(1, 1.0f / 30.0f);
    EXPECT_LE(weapon->Range(), Siege::MaxWeaponRange);
}

// The boss of the Nightmare rooftop alone: 4000 x 2.3 health and armour,
// stumble resistance 95; the twin's: 20000 x 2.3 health, no armour, twice
// the size. Fifteen floors lead there.
TEST_F(SiegeBattle, TheNightmareBossesStandFifteenFloorsUp) {
    for (bool zombies : {false, true}) {
        SCOPED_TRACE(zombies ? "SiegeZ" : "Siege");
        Tarvex::GlobalData::Difficulty = Difficulty::Nightmare;
        Siege* mode = Arrive(zombies ? Start<SiegeZ>("SiegeZ", Tarvex::GameMode::SiegeZ) : Start());
        ASSERT_NE(mode, nullptr);
        Untouchable();
        Use(*mode, mode->m_EntryTransition);
        for (int level = 0; level < 15 && !mode->OnRooftop(); ++level) {
            SecureFloor(*mode);
            ASSERT_TRUE(mode->FloorCleared()) << level;
            Use(*mode, mode->CurrentFloor()->NextTransition);
        }
        ASSERT_TRUE(mode->OnRooftop());
        EXPECT_EQ(mode->CurrentFloorLevel(), 15);
        auto* boss = dynamic_cast<Tarvex::HumanoidCharacterController*>(mode->Boss());
        ASSERT_NE(boss, nullptr);
        const Tarvex::Health* health = boss->GetGameObject().GetComponent<Tarvex::Health>();
        const Tarvex::Armor* armor = boss->GetGameObject().GetComponent<Tarvex::Armor>();
        EXPECT_FLOAT_EQ(health->MaxValue(), zombies ? 46000 : 9200);
        EXPECT_FLOAT_EQ(armor->MaxValue(), zombies ? 0 : 9200);
        EXPECT_EQ(boss->StumbleResistance(), 95);
        if (zombies) {
            EXPECT_FLOAT_EQ(boss->CurrentWeapon()->Damage(), 200);
        }
        TearDown();
        SetUp();
    }
}

// The twin's start area holds the police only; its zombies carry no
// armour: 200 x 0.5^2 and 1.5 times that for the enhanced, on Easy.
TEST_F(SiegeBattle, TheTwinsStreetHasNoEnemyAndItsZombiesNoArmour) {
    Siege* mode = Arrive(Start<SiegeZ>("SiegeZ", Tarvex::GameMode::SiegeZ));
    ASSERT_NE(mode, nullptr);
    Untouchable();
    int enemies = 0;
    for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>())
        enemies += u->UnitTeam() == Tarvex::UnitTeam::Enemy && !u->GetGameObject().GetComponent<Tarvex::Health>()->Dead();
    EXPECT_EQ(enemies, 0);
    Use(*mode, mode->m_EntryTransition);
    std::set<float> healths;
    for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>()) {
        if (u->UnitTeam() != Tarvex::UnitTeam::Enemy) continue;
        healths.insert(u->GetGameObject().GetComponent<Tarvex::Health>()->MaxValue());
        EXPECT_FLOAT_EQ(u->GetGameObject().GetComponent<Tarvex::Armor>()->MaxValue(), 0);
    }
    for (float h : healths) EXPECT_TRUE(h == 50 || h == 75) << h;
    EXPECT_EQ(healths.count(50), 1u);
}

// A change of language mid-battle refills the panel and the world texts.
TEST_F(SiegeBattle, ThePanelFollowsAChangeOfLanguage) {
    auto* languages = Tarvex::I18N::LanguageManager::Instance();
    if (!languages) languages = Engine::CreateObject("LanguageManager")->AddComponent<Tarvex::I18N::LanguageManager>();
    Step(1, 1.0f / 30.0f);
    languages = Tarvex::I18N::LanguageManager::Instance();
    ASSERT_NE(languages, nullptr);
    languages->SetLanguage(Tarvex::I18N::Language::English);
    Siege* mode = Arrive(Start());
    ASSERT_NE(mode, nullptr);
    const std::string english = Text(mode->m_RemainFloorText);
    languages->SetLanguage(Tarvex::I18N::Language::German);
    Step(1, 1.0f / 30.0f);
    const auto& g = Tarvex::I18N::LanguageManager::Data().game;
    EXPECT_NE(Text(mode->m_RemainFloorText), english);
    EXPECT_NE(Text(mode->m_RemainFloorText).find(g.ClearBuilding), std::string::npos);
    EXPECT_EQ(Text(mode->m_ObjectivesText), g.Objectives + ":");
    ASSERT_NE(mode->m_GetInText, nullptr);
    EXPECT_EQ(mode->m_GetInText->GetComponent<Engine::UI::WorldText>()->GetText(), g.GetIn);
    languages->SetLanguage(Tarvex::I18N::Language::English);
}

// A battle cleared without a kill is paid all the same.
TEST_F(SiegeBattle, AClearedBattleIsPaidWhateverItsBodycount) {
    Siege* mode = Start();
    ASSERT_NE(mode, nullptr);
    Untouchable();
    mode->GameClear();
    for (int i = 0; i < 30 * 20 && !AtResultOrMenu(); ++i) Step(1, 1.0f / 30.0f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "GameResult");
    ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
    EXPECT_EQ(Tarvex::GlobalData::GameResultData->kills, 0);
    EXPECT_GT(Tarvex::GlobalData::GameResultData->rewardCash, 0);
}

}  // namespace

namespace {

// A guest's device in a room of two (played without a connection): it asks
// the host for doors and follows what the host tells, without assembling
// anything itself.
class SiegeGuest : public SiegeBattle {
protected:
    Siege* StartAsGuest() {
        Tarvex::Net::Testing::SetRoom(2, 2);
        Tarvex::GlobalData::GameMode = Tarvex::GameMode::Siege;
        BattleTestSupport::RegisterRunManagers();
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow("Siege"));
        Siege* mode = nullptr;
        for (int i = 0; i < 30 * 12; ++i) {
            if (i == 5) Tarvex::Net::Testing::ReceiveInGameReady();
            Step(1, 1.0f / 30.0f);
            mode = Engine::Runtime::Get().FindObjectOfType<Siege>();
            if (mode && mode->ApproachDone()) break;
        }
        return mode && mode->ApproachDone() ? mode : nullptr;
    }
    void TearDown() override {
        Tarvex::Net::Testing::Reset();
        SiegeBattle::TearDown();
    }
    static bool FromHost(Siege& mode, const std::string& method, const Engine::ValueList& args = {}) {
        const bool ran = Tarvex::Net::Testing::Deliver(mode, method, 1, args);
        Step(1, 1.0f / 30.0f);
        return ran;
    }
    static int SentTo(const std::string& method) {
        int n = 0;
        for (const auto& c : Tarvex::Net::Testing::Sent()) n += c.method == method;
        return n;
    }
};

// The guest's stairs refuse an unsecured floor there and then; a door it
// uses is asked of the host once until the host answers; what the host
// tells moves it, counts the levels down to the roof (whose stairs read
// so there too) and the loot and the timers; nothing is assembled there.
TEST_F(SiegeGuest, TheGuestAsksForDoorsAndFollowsTheHost) {
    Siege* mode = StartAsGuest();
    ASSERT_NE(mode, nullptr);
    Untouchable();
    EXPECT_FALSE(Tarvex::Net::IsHost());
    EXPECT_EQ(mode->Ally(SiegeAllyType::Breacher), nullptr);
    // The entrance, asked once until the answer comes.
    Soldier()->Teleport(mode->m_EntryTransition->GetTransform().Position());
    Step(1, 1.0f / 30.0f);
    mode->m_EntryTransition->Interact();
    mode->m_EntryTransition->Interact();
    Step(1, 1.0f / 30.0f);
    EXPECT_EQ(SentTo("HandlePlayerTransition"), 1);
    EXPECT_FALSE(mode->Entered());
    // The host's answer: through the entrance onto a floor.
    MapFloor* floor = mode->m_Floors[0];
    const int entrance = mode->TransitionIndex(mode->m_EntryTransition);
    EXPECT_TRUE(FromHost(*mode, "SyncTransition", {std::int32_t{entrance}, floor->EntryPosition()}));
    EXPECT_TRUE(FromHost(*mode, "SyncFloorStatus", {false}));
    EXPECT_TRUE(FromHost(*mode, "SyncEnterBuilding"));
    EXPECT_TRUE(mode->Entered());
    EXPECT_FALSE(mode->TransitionLocked(entrance));
    EXPECT_EQ(mode->PieceAt(Soldier()->GetTransform().Position().x), floor);
    EXPECT_EQ(Tarvex::PlayerCameraController::Instance()->m_HorizontalBounds.x, floor->Bounds.x);
    EXPECT_EQ(mode->CurrentFloor(), nullptr);
    // The stairs of an unsecured floor: refused here, nothing sent.
    Soldier()->Teleport(floor->NextTransition->GetTransform().Position());
    Step(1, 1.0f / 30.0f);
    floor->NextTransition->Interact();
    EXPECT_EQ(SentTo("HandlePlayerTransition"), 1);
    // Secured, up twice to the last floor: its stairs lead to the roof here too.
    const int stairs = mode->TransitionIndex(floor->NextTransition);
    for (int level = 1; level <= 2; ++level) {
        EXPECT_TRUE(FromHost(*mode, "SyncFloorStatus", {true}));
        EXPECT_TRUE(FromHost(*mode, "SyncTransition", {std::int32_t{stairs}, floor->EntryPosition()}));
        EXPECT_TRUE(FromHost(*mode, "SyncFloorStatus", {false}));
        EXPECT_TRUE(FromHost(*mode, "SyncStairUp"));
        EXPECT_EQ(mode->CurrentFloorLevel(), level);
    }
    EXPECT_EQ(floor->NextTransition->TransitionType(), TransitionType::Rooftop);
    EXPECT_TRUE(FromHost(*mode, "SyncEnterRooftop"));
    EXPECT_TRUE(mode->OnRooftop());
    EXPECT_EQ(mode->CurrentFloorLevel(), 3);
    // Loot and timers as the host tells them.
    EXPECT_TRUE(FromHost(*mode, "SyncTakeLoot", {static_cast<std::uint8_t>(LootType::Drug)}));
    EXPECT_EQ(mode->CollectedDrugs(), 1);
    EXPECT_TRUE(FromHost(*mode, "SetAllyRespawnTime", {std::uint8_t{1}}));
    const auto& g = Tarvex::I18N::LanguageManager::Data().game;
    EXPECT_NE(Text(mode->m_ReinforcementsTimeText).find(g.Pointman), std::string::npos);
    // The guest serves no door itself.
    mode->HandlePlayerTransition(stairs);
    EXPECT_EQ(mode->CurrentFloorLevel(), 3);
}

}  // namespace
