// The arena modes' remote calls are the host's alone, and their arguments
// are checked before anything happens.
#include <gtest/gtest.h>

#include <limits>

#include "battle/InGameUIManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkView.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/GunGame.h"
#include "modes/arena/Termination.h"

namespace {

using Tarvex::Equipment;

// Hands calls straight to the network core with a sender number of the test's choosing, so one
// device can play both the host and a guest. The tests read the battle's state, make the calls and
// read it again.
class ArenaRemoteCalls : public ArenaTest::ArenaBattle {
protected:
    // Runs a remote call on the component's object as the network would,
    // from that actor.
    static bool Run(Engine::Component& target, const std::string& method, const Engine::ValueList& args, int sender) {
        // A missing view is reported here as a failure of its own, because the false returned
        // below would otherwise look just like a refused call.
        Engine::NetworkView* view = Tarvex::Net::ViewOf(target.GetGameObject());
        EXPECT_NE(view, nullptr);
        return view && Engine::NetworkCore::Get().RunCall(*view, method, args, sender);
    }
    static int Host() { return Tarvex::Net::HostActor(); }
    // Only a number that differs from the host's; the fixture connects no second device for it.
    static int Guest() { return Tarvex::Net::HostActor() + 1; }
    static int ActiveBoxes() {
        int n = 0;
        for (Tarvex::ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>()) n += box != nullptr;
        return n;
    }
};

TEST_F(ArenaRemoteCalls, EveryModeCallFromAGuestIsRefused) {
    Tarvex::GunGame* gun = Load<Tarvex::GunGame>(Tarvex::GameMode::GunGame);
    ASSERT_NE(gun, nullptr);
    Step(5);
    Tarvex::InGameUIManager* ui = Tarvex::InGameUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    // These readings are taken once the mode has had some frames to set itself up, so later
    // differences come from the calls below.
    const std::string objective = ui->ObjectiveText();
    const int notices = ui->NotifierCount();
    const int boxes = ActiveBoxes();
    const std::int32_t mp5 = static_cast<std::int32_t>(Equipment::Weapon_MP5);
    // The sender is what is wrong in these calls: the SyncWeapon and SetObjectiveTextLocal
    // arguments are the very ones accepted from the host at the end of the test.
    EXPECT_FALSE(Run(*gun, "ShowSpawnDoorGlow", {std::int32_t{0}, 1.0f}, Guest()));
    EXPECT_FALSE(Run(*gun, "SyncNextPhase", {}, Guest()));
    EXPECT_FALSE(Run(*gun, "SyncWeapon", {mp5}, Guest()));
    EXPECT_FALSE(Run(*gun, "CreateAmmoSupplyBoxInternal", {std::int32_t{5}, Engine::Vector3{}}, Guest()));
    EXPECT_FALSE(Run(*gun, "GameClear", {}, Guest()));
    EXPECT_FALSE(Run(*gun, "MissionFail", {std::uint8_t{0}}, Guest()));
    EXPECT_FALSE(Run(*ui, "SetObjectiveTextLocal", {std::vector<int>{0, 1}}, Guest()));
    // Gives an effect that shows only a frame later, such as a new box or notice, time to appear
    // before the state is compared.
    Step(2);
    EXPECT_EQ(gun->CurrentWeapon(), Equipment::Weapon_Glock17);
    EXPECT_FALSE(gun->Clear());
    EXPECT_FALSE(gun->IsGameOver());
    EXPECT_EQ(ui->ObjectiveText(), objective);
    EXPECT_EQ(ui->NotifierCount(), notices);
    EXPECT_EQ(ActiveBoxes(), boxes);
    // The same calls from the host go through.
    EXPECT_TRUE(Run(*gun, "SyncWeapon", {mp5}, Host()));
    // The weapon moves from Glock17 to MP5 with the same argument the guest sent, which ties the
    // earlier refusal to the sender.
    EXPECT_EQ(gun->CurrentWeapon(), Equipment::Weapon_MP5);
    EXPECT_TRUE(Run(*ui, "SetObjectiveTextLocal", {std::vector<int>{0, 1}}, Host()));
    EXPECT_NE(ui->ObjectiveText(), objective);
}

TEST_F(ArenaRemoteCalls, TheHostsCallsWithArgumentsOutsideWhatTheModesSendAreIgnored) {
    Tarvex::GunGame* gun = Load<Tarvex::GunGame>(Tarvex::GameMode::GunGame);
    ASSERT_NE(gun, nullptr);
    Step(5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int boxes = ActiveBoxes();
    // Each pair spoils one argument: the counts 0, 43 and -3 come with a plain zero position,
    // while the NaN and infinite coordinates come with a count of 2. The return value of Run is
    // not looked at here; what counts is that no box appears.
    for (const auto& [count, position] : {std::pair{0, Engine::Vector3{}}, std::pair{43, Engine::Vector3{}},
                                          std::pair{-3, Engine::Vector3{}}, std::pair{2, Engine::Vector3{nan, 0, 0}},
                                          std::pair{2, Engine::Vector3{0, std::numeric_limits<float>::infinity(), 0}}})
        Run(*gun, "CreateAmmoSupplyBoxInternal", {std::int32_t{count}, position}, Host());
    Step(1);
    EXPECT_EQ(ActiveBoxes(), boxes);
    // The counterpart with good arguments: it shows that the unchanged count above is due to the
    // checks and not to a call that never creates boxes.
    Run(*gun, "CreateAmmoSupplyBoxInternal", {std::int32_t{1}, Engine::Vector3{}}, Host());
    Step(1);
    EXPECT_EQ(ActiveBoxes(), boxes + 3);  // one, plus the two every drop adds

    // A weapon value without a template would leave the soldiers unarmed.
    for (std::int32_t bad : {0, -1, 123456, static_cast<std::int32_t>(Equipment::Armor_BodyArmor)})
        Run(*gun, "SyncWeapon", {bad}, Host());
    // One reading covers the whole loop. Armor_BodyArmor is the subtle case, a real Equipment
    // value that is no weapon, so a check for known enumerators alone would let it through.
    EXPECT_EQ(gun->CurrentWeapon(), Equipment::Weapon_Glock17);

    // Objectives of an unknown kind or without their number keep the line.
    Tarvex::InGameUIManager* ui = Tarvex::InGameUIManager::Instance();
    const std::string objective = ui->ObjectiveText();
    // The first element is the kind and the rest are its numbers. {0, 1} is accepted from the host
    // in the test above, so {0} fails only for its missing number, whereas {-1, 3} brings a number
    // but no known kind. The empty list has no kind to read at all.
    for (const std::vector<int>& bad : {std::vector<int>{}, std::vector<int>{0}, std::vector<int>{13},
                                        std::vector<int>{-1, 3}, std::vector<int>{18, 3}, std::vector<int>{999}})
        Run(*ui, "SetObjectiveTextLocal", {bad}, Host());
    EXPECT_EQ(ui->ObjectiveText(), objective);
}

TEST_F(ArenaRemoteCalls, TheBossTargetFromAGuestOrOfNoUnitIsRefused) {
    Tarvex::Termination* hunt = Load<Tarvex::Termination>(Tarvex::GameMode::Termination);
    ASSERT_NE(hunt, nullptr);
    Step(5);
    // The mode has picked its target by itself within the first frames; this pointer is the one
    // that must survive every call below.
    Tarvex::HumanoidCharacterController* boss = hunt->Target();
    ASSERT_NE(boss, nullptr);
    Engine::GameObject& soldier = Tarvex::PlayerController::Instance()->GetGameObject();
    // The guest's call is judged by its return value as well, since the id it carries would not
    // change the target even if the host sent it.
    EXPECT_FALSE(Run(*hunt, "SyncTarget", {std::int32_t{Tarvex::Net::ViewId(soldier)}}, Guest()));
    EXPECT_EQ(hunt->Target(), boss);
    // The soldier's view id names an object that is not a computer unit;
    // other ids name nothing.
    for (std::int32_t id : {std::int32_t{Tarvex::Net::ViewId(soldier)}, std::int32_t{0}, std::int32_t{-4}, std::int32_t{999999}})
        Run(*hunt, "SyncTarget", {id}, Host());
    // Checked once after all four ids: had any been taken as a target, or cleared it, the pointer
    // would no longer be the boss.
    EXPECT_EQ(hunt->Target(), boss);
}

}  // namespace
