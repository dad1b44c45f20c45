/*
 * Keeps the achievements in one X-macro table from which the enum is generated, so each name and
 * its number are written once. AchievementManager looks up the name of an enumerator and puts it
 * behind a fixed prefix to form the identifier it sends to the games service. The spelling of a
 * row is therefore part of that identifier, while its number is not. A value with no row has no
 * name, which ends in an empty identifier and a failed unlock.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// The achievements of the games service, each with one identifier.
#define TARVEX_ACHIEVEMENT_VALUES(X) \
    X(LevelUp, 0)                                \
    X(PerkMasterGunslinger, 1)                   \
    X(PerkMasterJuggernaut, 2)                   \
    X(PerkMasterRifleman, 3)                     \
    X(PerkMasterShotgunner, 4)                   \
    X(PerkMasterAssaultRecon, 5)                 \
    X(PerkMasterMachineGunner, 6)                \
    X(TheMountainOfCorpses, 7)                   \
    X(LetsRock, 8)                               \
    X(TheSlaughterhouse, 9)                      \
    X(YouAreTerminated, 10)                      \
    X(Extinction, 11)                            \
    X(GunGameZ, 12)                              \
    X(ChooChoo, 13)                              \
    X(Hardcore, 14)                              \
    X(Extreme, 15)                               \
    X(ZombieSlayer1, 16)                         \
    X(ZombieSlayer2, 17)                         \
    X(ZombieSlayer3, 18)                         \
    X(ZombieSlayer4, 19)                         \
    X(ZombieSlayer5, 20)                         \
    X(Massacre1, 21)                             \
    X(Massacre2, 22)                             \
    X(Massacre3, 23)                             \
    X(Massacre4, 24)                             \
    X(Massacre5, 25)                             \
    X(NewWeapon, 26)                             \
    X(FullyPrepared, 27)                         \
    X(DoubleKill, 28)                            \
    X(TripleKill, 29)                            \
    X(WaitASec, 30)                              \
    X(NoTodayDude, 31)                           \
    X(HandgunExpert, 32)                         \
    X(HandgunMaster, 33)                         \
    X(SMGExpert, 34)                             \
    X(SMGMaster, 35)                             \
    X(ShotgunExpert, 36)                         \
    X(ShotgunMaster, 37)                         \
    X(AssaultRifleExpert, 38)                    \
    X(AssaultRifleMaster, 39)                    \
    X(LMGExpert, 40)                             \
    X(LMGMaster, 41)                             \
    X(DMRExpert, 42)                             \
    X(DMRMaster, 43)                             \
    X(PineAppleSuprise, 44)                      \
    X(PerkMasterSpecialist, 45)                  \
    X(PerkMasterDemolition, 46)                  \
    X(FirstUpgrade, 47)                          \
    X(FullyUpgraded, 48)                         \
    X(GrenadeLauncherExpert, 49)                 \
    X(GrenadeLauncherMaster, 50)                 \
    X(RocketLauncherExpert, 51)                  \
    X(RocketLauncherMaster, 52)                  \
    X(AllYourBaseAreBelongToUs, 53)              \
    X(BigBadaBoom, 54)                           \
    X(PerkMasterMarksman, 55)                    \
    X(PerkMasterCombatSniper, 56)                \
    X(SniperRifleExpert, 57)                     \
    X(SniperRifleMaster, 58)                     \
    X(ThirteenHours, 59)                         \
    X(AintThatACuteLittle, 60)                   \
    X(ZombieTrain, 61)                           \
    X(NachtDerUntoten, 62)                       \
    X(WorldWarZ, 63)                             \
    X(HeavyWeaponExpert, 64)                     \
    X(HeavyWeaponMaster, 65)                     \
    X(FlameWeaponExpert, 66)                     \
    X(FlameWeaponMaster, 67)                     \
    X(PerkMasterPyromaniac, 68)                  \
    X(BlackHawkDown, 69)                         \
    X(GetToDaChoppa, 70)                         \
    X(Nightmare, 71)                             \
    X(Conquest, 72)                              \
    X(PerkMasterTechnician, 73)                  \
    X(SWAT, 74)                                  \
    X(Tier1, 75)                                 \
    X(Tier2, 76)                                 \
    X(Tier3, 77)                                 \
    X(Tier4, 78)                                 \
    X(Tier5, 79)                                 \
    X(Privilege, 80)                             \
    X(REC, 81)                                   \
    X(TopSecret, 82)                             \
    X(StealthIsAnOption, 83)                     \
    X(PerkMasterInfiltrator, 84)                 \
    X(Stronghold, 85)                            \
    X(RandomizedFun, 86)                         \
    X(PerkMasterFieldMedic, 87)                  \
    X(PerkMasterSupport, 88)
// The table is passed by its bare name, without parentheses, so that ENGINE_ENUM can expand it
// with an X of its own. The numbers run from 0 to 88 without a gap and don't follow themes: the
// PerkMaster rows start at 1 but continue at 45, 55, 68 and beyond. A further row would take 89,
// and the row now last would then need a trailing backslash, since the macro ends at the first
// line without one. Renaming a row changes what the service receives: LevelUp is sent as
// "tarvex.achievement.LevelUp", so another spelling would address a different achievement.
ENGINE_ENUM(Achievement, std::int32_t, TARVEX_ACHIEVEMENT_VALUES)

} // namespace Tarvex
