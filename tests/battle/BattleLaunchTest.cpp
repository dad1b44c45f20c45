// The command-line battle takes the perk the scripted player would choose on
// the loadout screen it skips, and leaves the profile's choice elsewhere.
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/PrefsData.h"
#include "battle/BattleLaunch.h"
#include "engine/storage/Prefs.h"
#include "profile/PlayerDataManager.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;

namespace {

class BattleLaunchPerk : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        GlobalData::Reset();
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
        PrefsData::SetCachedPerk(PerkType::Gunslinger);
    }
    void TearDown() override {
        GlobalData::Reset();
        Engine::Prefs::DeleteKey("cached_perk");
        RuntimeTest::TearDown();
    }
};

}  // namespace

TEST_F(BattleLaunchPerk, ZombieModesTakeTheShotgunnerTheBossHuntTheMedicAndOtherModesKeepTheProfilesPerk) {
    const std::pair<GameMode, PerkType> cases[] = {
        {GameMode::ZombieInvasion, PerkType::Shotgunner}, {GameMode::ZombieGunGame, PerkType::Shotgunner},
        {GameMode::Termination, PerkType::FieldMedic},    {GameMode::Bodycount, PerkType::Gunslinger},
        {GameMode::TotallyRandomMess, PerkType::Gunslinger}};
    for (auto [mode, perk] : cases) {
        GlobalData::Reset();
        PrefsData::SetCachedPerk(PerkType::Gunslinger);
        ApplyScriptedPlayerPerk(mode);
        EXPECT_EQ(GlobalData::GetCurrentPerkType(), perk) << static_cast<int>(mode);
        // Stored as the loadout screen stores a choice, and the battle's own
        // record of the current perk is that perk's.
        EXPECT_EQ(PrefsData::CachedPerk(), perk) << static_cast<int>(mode);
        ASSERT_NE(CurrentPerk(), nullptr);
        EXPECT_EQ(CurrentPerk()->perkType, perk) << static_cast<int>(mode);
    }
}
