/*
 * Supplies the phase table, the special unit table and the banner text of a mode whose battle is
 * otherwise run entirely by ArenaModeBase. The base class asks for the tables through the
 * overrides in the header, which forward to the two static functions here. Both functions build a
 * fresh value on each call and keep no state. The tables are tied together by position: a design's
 * SpawnPhase is a zero-based index into the phase list, so moving or removing a phase means
 * checking the designs too.
 */
#include "modes/arena/Bodycount.h"

#include "app/ColorUtil.h"
#include "app/i18n/LanguageManager.h"

namespace Tarvex {

ENGINE_REGISTER(Bodycount, ArenaModeBase) {}

std::string Bodycount::MissionText() const { return I18N::LanguageManager::Data().game.bodycountMission; }

std::vector<GameDifficultyPhase> Bodycount::BodycountPhases() {
    using E = Equipment;
    // The lambda takes only what differs between phases and puts the constants 100 and 1 in their
    // slots. The struct is filled by position, so a change to the order of its fields has to be
    // repeated here.
    auto phase = [](std::string name, std::vector<E> weapons, int count, float ap, int armorChance, float speed,
                    float respawn, int maxSpawn) {
        return GameDifficultyPhase{std::move(name), std::move(weapons), count, 100, ap, armorChance, speed, respawn,
                                   maxSpawn, 1};
    };
    // A row's position is its phase index. Before any scaling by difficulty or length the counts
    // add up to 20 + 20 + 30 + 40 + 60 + 60 = 230 enemies, while the respawn wait falls from 10 to
    // 5 and the spawn limit rises from 10 to 30.
    return {
        phase("Weak Pistols", {E::Weapon_Glock17, E::Weapon_Beretta92}, 20, 0, 0, 0.2f, 10, 10),
        phase("Mid Pistols", {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1, E::Weapon_USP}, 20, 0, 0, 0.2f,
              10, 10),
        phase("All Handguns",
              {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1, E::Weapon_USP, E::Weapon_Jericho941,
               E::Weapon_DesertEagle, E::Weapon_ColtPython},
              30, 10, 5, 0.225f, 10, 20),
        phase("Handguns + SMGs",
              {E::Weapon_USP, E::Weapon_DesertEagle, E::Weapon_ColtPython, E::Weapon_MP5, E::Weapon_PM12,
               E::Weapon_Colt9mmSMG},
              40, 25, 10, 0.25f, 7.5f, 30),
        phase("Handguns + SMGs + Shotguns",
              {E::Weapon_DesertEagle, E::Weapon_ColtPython, E::Weapon_M500, E::Weapon_MP5, E::Weapon_MP7,
               E::Weapon_Colt9mmSMG, E::Weapon_Spas12, E::Weapon_BeneliM4},
              60, 25, 20, 0.275f, 7.5f, 30),
        phase("Handguns + SMGs + Shotguns + Rifles",
              {E::Weapon_DesertEagle, E::Weapon_M500, E::Weapon_MP7, E::Weapon_Colt9mmSMG, E::Weapon_UMP45,
               E::Weapon_Spas12, E::Weapon_BeneliM4, E::Weapon_Spas15, E::Weapon_AK47, E::Weapon_MK18, E::Weapon_AN94,
               E::Weapon_G3},
              60, 50, 25, 0.3f, 5, 30),
    };
}

std::vector<PhaseSpecialUnitDesign> Bodycount::BodycountSpecialUnits() {
    using E = Equipment;
    auto design = [](std::string name, float hp, float ap, float speed, std::vector<E> weapons, const char* color,
                     E hat, E back, int phase) {
        // Fields that are not set below keep the defaults of the struct.
        PhaseSpecialUnitDesign d;
        d.Name = std::move(name);
        d.HP = hp;
        d.AP = ap;
        d.MoveSpeed = speed;
        d.Weapons = std::move(weapons);
        d.UnitColor = ColorUtil::HexToColor(color);
        d.HeadGear = hat;
        d.BackGear = back;
        d.SpawnPhase = phase;
        return d;
    };
    // The position in this list is the design index that ChooseSpecialUnit returns and
    // PlanSpecialUnit receives. The rows are not sorted by phase: the last one, Sniper, has the
    // lowest phase, 1, and the highest, 5, is the index of the sixth and final phase.
    return {
        design("Recon", 125, 50, 0.3f, {E::Weapon_MP7, E::Weapon_MP5, E::Weapon_MPX}, "#DF00FF", E::Hat_Cap, E::None, 2),
        design("Heavy Recon", 150, 75, 0.3f, {E::Weapon_PP19, E::Weapon_Vityaz, E::Weapon_UMP9, E::Weapon_UMP45},
               "#AD00C5", E::Hat_Cap, E::Back_MilitaryBackpack, 3),
        design("Heavy", 200, 200, 0.2f, {E::Weapon_M249, E::Weapon_USAS12, E::Weapon_Spas15}, "#0071FF",
               E::Hat_RiotHelmet, E::Back_BallisticShield, 3),
        design("Firebug", 100, 50, 0.25f, {E::Weapon_XM17FlameSideArm, E::Weapon_FA1Flamer}, "#FF5000", E::Hat_GasMask,
               E::None, 3),
        design("Breacher", 150, 75, 0.275f, {E::Weapon_SuperShorty, E::Weapon_M870}, "#007BDD", E::Hat_HeadsetCap,
               E::None, 3),
        design("Grenadier", 100, 50, 0.2f, {E::Weapon_M79}, "#00A851", E::Hat_HeadsetCap, E::Back_GrenadeBelt, 4),
        design("HeavyWeaponJuggernaut", 450, 450, 0.2f, {E::Weapon_Minigun, E::Weapon_M2HB}, "#00459C",
               E::Hat_RiotHelmet, E::Back_MilitaryBackpack, 5),
        design("M32 Grenadier", 200, 100, 0.2f, {E::Weapon_M32}, "#007137", E::Hat_TacticalHelmet, E::Back_GrenadeBelt,
               5),
        design("Sniper", 100, 100, 0.25f, {E::Weapon_M24, E::Weapon_AWM}, "#636363", E::Hat_HeadsetCap,
               E::Back_MilitaryBackpack, 1),
    };
}

}  // namespace Tarvex
