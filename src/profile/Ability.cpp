/*
 * Builds the priced, localised ability list for a game mode. CreateAbilityTable makes the full set
 * of entries, writes the bonus numbers from the game settings into their descriptions, then drops
 * what ExcludedAbilities returns for the mode. The exclusions sit in a constant map in which
 * several modes use the same list. Texts and numbers are read afresh on each call, so nothing has
 * to be refreshed after a language change except the table a caller still holds.
 */
#include "profile/Ability.h"

#include <algorithm>
#include <cmath>

#include "app/GameSettings.h"
#include "app/i18n/LanguageManager.h"

namespace Tarvex {

namespace {
using A = AbilityType;
using M = GameMode;
const std::vector<AbilityType> kDelayed{A::DelayedResponse};
const std::vector<AbilityType> kHeavyDelayed{A::HeavyResponse, A::DelayedResponse};
const std::vector<AbilityType> kWarfare{A::HeavyResponse, A::TakeCover, A::BarrelsOFun, A::DelayedResponse};
const std::vector<AbilityType> kInfiltration{A::HeavyResponse, A::TakeCover, A::BarrelsOFun};
// ExcludedAbilities hands this out by reference, so it has to outlive the call; a local empty
// vector would leave the caller with a dangling reference.
const std::vector<AbilityType> kNone;

// Cuts the fraction off instead of rounding: 12.9 becomes "12", with no decimal point.
std::string FloorText(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }
}  // namespace

// The lists are copied in while the map is built, so they must stay defined above it: objects in
// one source file are initialised from top to bottom. A mode without an entry here offers the full
// set.
const std::map<GameMode, std::vector<AbilityType>> Ability::m_ExcludeAbilitiesInGameModes = {
    {M::Bodycount, kDelayed},         {M::GunGame, kDelayed},          {M::Onslaught, kDelayed},
    {M::Termination, kDelayed},       {M::TrainAssault, kDelayed},     {M::TotallyRandomMess, kDelayed},
    {M::ZombieInvasion, kHeavyDelayed}, {M::ZombieGunGame, kHeavyDelayed}, {M::WaveDefense, kHeavyDelayed},
    {M::TrainAssaultZ, kHeavyDelayed}, {M::WaveDefenseZ, kHeavyDelayed}, {M::PilotRescue, kHeavyDelayed},
    {M::PilotRescueZ, kHeavyDelayed}, {M::FrontLine, kWarfare},        {M::FrontLineZ, kWarfare},
    {M::ArmoredStrike, kWarfare},     {M::Siege, kWarfare},            {M::SiegeZ, kWarfare},
    {M::Stronghold, kWarfare},        {M::BaseInfiltration, kInfiltration},
};

const std::vector<AbilityType>& Ability::ExcludedAbilities(GameMode gameMode) {
    auto it = m_ExcludeAbilitiesInGameModes.find(gameMode);
    return it == m_ExcludeAbilitiesInGameModes.end() ? kNone : it->second;
}

std::string Ability::FillPlaceholder(const std::string& text, const std::string& value) {
    std::string out = text;
    // The search goes on behind the inserted value, so a value that itself holds "{0}" cannot make
    // the loop endless. With "{0} and {0}" and "25", the first hit is at 0, the next search starts
    // at 2 and finds 7, giving "25 and 25".
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}

std::vector<std::pair<AbilityType, AbilityGroup>> Ability::CreateAbilityTable(GameMode gameMode) {
    using GS = GameSettings;
    const auto& t = I18N::LanguageManager::Data().abilityView;
    auto entry = [](AbilityType type, const std::string& name, const std::string& description,
                    const std::string* value, int cost) {
        AbilityGroup g;
        g.Name = name;
        // A null value marks a description without a number, which is taken over unchanged.
        g.Description = value ? FillPlaceholder(description, *value) : description;
        // The key is derived from the enumerator's name, so renaming an enumerator also changes
        // the icon that is looked up.
        g.Icon = "m_" + std::string(Engine::EnumName(type)) + "AbilityIcon";
        g.Cost = cost;
        return std::pair{type, g};
    };
    // Bonuses held as fractions are shown as percentages, 0.25 as "25". The backup, delayed
    // response and pouch values below are shown unscaled.
    const std::string extraAmmo = FloorText(GS::AbilityExtraAmmoBonusValue * 100);
    const std::string barrels = FloorText(GS::AbilityBarrelsOFunBonusValue * 100);
    const std::string cover = FloorText(GS::AbilityTakeCoverBonusValue * 100);
    const std::string backup = FloorText(GS::AbilityBackupPlanBonusValue);
    const std::string delayed = std::to_string(GS::AbilityDelayedResponseBonusValue);
    const std::string pouch = std::to_string(GS::AbilityExplosivePouchExtraGrenades);
    const std::string medical = FloorText(GS::AbilityMedicalPouchExtraHealItems * 100);
    const std::string veteran = FloorText(GS::AbilityVeteranBonusValue * 100);

    std::vector<std::pair<AbilityType, AbilityGroup>> table{
        entry(A::ExtraAmmo, t.extraAmmo, t.extraAmmoDescription, &extraAmmo, 10),
        entry(A::HeavyResponse, t.heavyResponse, t.heavyResponseDescription, nullptr, 25),
        entry(A::BarrelsOFun, t.barrelsOFun, t.barrelsOFunDescription, &barrels, 50),
        entry(A::TakeCover, t.takeCover, t.takeCoverDescription, &cover, 75),
        entry(A::BackupPlan, t.backupPlan, t.backupPlanDescription, &backup, 100),
        entry(A::ReactiveArmor, t.reactiveArmor, t.reactiveArmorDescription, nullptr, 100),
        entry(A::DelayedResponse, t.DelayedResponse, t.DelayedResponseDescription, &delayed, 100),
        entry(A::ExplosivePouch, t.explosivePouch, t.explosivePouchDescription, &pouch, 125),
        entry(A::MedicalPouch, t.medicalPouch, t.medicalPouchDescription, &medical, 125),
        entry(A::Veteran, t.veteran, t.veteranDescription, &veteran, 200),
    };
    const auto& excluded = ExcludedAbilities(gameMode);
    // Removal keeps the order of what remains. FrontLine loses four of the ten entries and lists
    // six; BaseInfiltration loses three and lists seven.
    std::erase_if(table, [&](const auto& e) {
        return std::find(excluded.begin(), excluded.end(), e.first) != excluded.end();
    });
    return table;
}

}  // namespace Tarvex
