/*
 * Builds the rich text that describes weapons, weapon upgrades and perks. Weapon numbers start in
 * the prefab templates: ForWeapon finds the template, FromTemplateJson merges it with its bases,
 * and GetWeaponStatsText applies the upgrade levels and fills the translated layout. Perk texts
 * pair a translated sentence with the arguments from PerkArgs, which Arg scales by level and
 * rounds. In both cases the order of the arguments must match the numbered placeholders in the
 * language data.
 */
#include "loadout/LoadoutTexts.h"

#include <cmath>
#include <vector>

#include "app/GameSettings.h"
#include "app/PrefabManager.h"
#include "app/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace Tarvex::View {

namespace {

using G = GameSettings;

// Brings a single-precision result to decimals places (halves to even), as a single.
float Round(float v, int decimals) { return static_cast<float>(NumberFormat::RoundHalfEven(static_cast<double>(v), decimals)); }

// Blue marks the resulting value and Yellow, in the weapon statistics, the part of it that comes
// from upgrades.
std::string Blue(const std::string& inner) { return "<color=#40A9FF>" + inner + "</color>"; }
std::string Yellow(const std::string& inner) { return "<color=#F5FF00>" + inner + "</color>"; }

// A field that is missing or not a number leaves out untouched. The merge of templates depends on
// this: a derived template that says nothing about a field keeps the value read from its base.
template <class T>
void Read(const Engine::Json& fields, const char* name, T& out) {
    const auto it = fields.find(name);
    if (it == fields.end() || !it->is_number()) return;
    // Enums are stored in the template as their number, so they are read as int and cast; the
    // number is not checked against the enum's members.
    if constexpr (std::is_enum_v<T>)
        out = static_cast<T>(it->template get<int>());
    else
        out = it->template get<T>();
}

// Perk effect arguments.
// R1: a value computed beforehand, rounded to one decimal.
enum class K { PL, L, P, EqI, EqF, FloorP, IntL, RP, RL, RPL, LS, R1 };
// One placeholder of a perk text: the raw setting, and the kind that tells Arg how to scale and
// round it.
struct PA {
    K kind;
    float v;
};

// P in a kind stands for a factor of 100, which turns a fraction into a percentage, and L for a
// factor of the level. With PL, 0.03 at level 10 becomes 0.03 * 10 * 100 = 30. The Eq kinds pass
// the setting through without scaling, as an int or a float.
FormatArg Arg(const PA& a, int level) {
    const float L = static_cast<float>(level);
    switch (a.kind) {
        case K::PL: return FormatArg(NumberFormat::RoundHalfEven(static_cast<double>(a.v * L * 100.0f), 1));
        case K::L: return FormatArg(NumberFormat::RoundHalfEven(static_cast<double>(a.v * L), 1));
        case K::P: return FormatArg(a.v * 100.0f);
        case K::EqI: return FormatArg(static_cast<int>(a.v));
        case K::EqF: return FormatArg(a.v);
        case K::FloorP: return FormatArg(std::floor(static_cast<double>(a.v * 100.0f)));
        // Rounds down, so a bonus shows when a whole point is reached: 0.5 a level gives 2 at
        // level 5, not 2.5.
        case K::IntL: return FormatArg(static_cast<int>(std::floor(a.v * L)));
        case K::RP: return FormatArg(NumberFormat::RoundHalfEven(static_cast<double>(a.v * 100.0f)));
        case K::RL: return FormatArg(NumberFormat::RoundHalfEven(static_cast<double>(a.v * L)));
        case K::RPL: return FormatArg(NumberFormat::RoundHalfEven(static_cast<double>(a.v * L * 100.0f)));
        case K::LS: return FormatArg(a.v * L);
        // The value is already multiplied by 100 where that is needed, so it must not be scaled
        // again here.
        case K::R1: return FormatArg(NumberFormat::RoundHalfEven(static_cast<double>(a.v), 1));
    }
    return FormatArg(0);
}

// The position in each list is the placeholder number in that perk's effect text, so inserting or
// moving an entry shifts the numbers in every language. Integer settings are cast to float to fit
// the shared field, and EqI turns them back. The level is needed here for the Shotgunner alone;
// otherwise Arg applies it.
std::vector<PA> PerkArgs(PerkType perk, int level) {
    switch (perk) {
        case PerkType::Gunslinger:
            return {{K::PL, G::PerkGunslingerDamageBonusValue}, {K::EqI, float(G::PerkGunslingerStoppingPowerBonusValue)},
                    {K::PL, G::PerkGunslingerReloadBonusValue}, {K::PL, G::PerkGunslingerFireRateBonusValue},
                    {K::L, G::PerkGunslingerPenetrationBonusValue}, {K::PL, G::PerkGunslingerPenetrationDamageBonusValue},
                    {K::PL, G::PerkGunslingerAmmoPickupBonusValue}, {K::P, G::PerkGunslingerAmmoBonusValue}};
        case PerkType::Juggernaut:
            return {{K::PL, G::PerkJuggernautExtraHealthBonusValue}, {K::PL, G::PerkJuggernautExtraArmorBonusValue},
                    {K::L, G::PerkJuggernautHealthRegenerationBonusValue}, {K::L, G::PerkJuggernautStartingArmorBonusValue},
                    {K::P, G::PerkJuggernautMoveSpeedPenaltyValue}, {K::P, G::PerkJuggernautDamageAbsorptionBonusValue},
                    {K::EqF, G::PerkJuggernautMaxDamageTakenValue}, {K::PL, G::PerkJuggernautHeavyWeaponDamageBonusValue},
                    {K::PL, G::PerkJuggernautHeavyWeaponReloadBonusValue}};
        case PerkType::Rifleman:
            return {{K::PL, G::PerkRiflemanDamageBonusValue}, {K::PL, G::PerkRiflemanReloadBonusValue}};
        case PerkType::Shotgunner: {
            // A fixed part plus a part per level, which no single kind can express, so the sum is
            // made here. With 0.25 fixed and 0.01 a level, level 5 gives (0.25 + 0.05) * 100 = 30.
            const float first = (G::PerkShotgunnerExtraDamageBonusValue + G::PerkShotgunnerDamageBonusValue * float(level)) * 100.0f;
            return {{K::R1, first}, {K::PL, G::PerkShotgunnerFireRateBonusValue},
                    {K::PL, G::PerkShotgunnerReloadBonusValue}, {K::L, G::PerkShotgunnerPenetrationBonusValue},
                    {K::EqF, G::PerkShotgunnerExtraHealthBonusValue}};
        }
        case PerkType::AssaultRecon:
            return {{K::PL, G::PerkAssaultReconDamageBonusValue}, {K::L, G::PerkAssaultReconPenetrationBonusValue},
                    {K::PL, G::PerkAssaultReconLeapingDamageReductionBonusValue}, {K::P, G::PerkAssaultReconMoveSpeedBonusValue},
                    {K::EqI, float(G::PerkAssaultReconDodgeBonusValue)}};
        case PerkType::MachineGunner:
            return {{K::PL, G::PerkMachineGunnerDamageBonusValue}, {K::PL, G::PerkMachineGunnerAccuracyBonusValue},
                    {K::PL, G::PerkMachineGunnerReloadBonusValue}, {K::P, G::PerkMachineGunnerStandingDamageReductionBonusValue}};
        case PerkType::Specialist:
            return {{K::PL, G::PerkSpecialistDamageBonusValue}, {K::PL, G::PerkSpecialistReloadBonusValue},
                    {K::IntL, G::PerkSpecialistExtraHealthBonusValue}, {K::PL, G::PerkSpecialistMoveSpeedBonusValue},
                    {K::EqI, float(G::PerkSpecialistExtraGrenadeBonusValue)}};
        case PerkType::Demolition:
            return {{K::PL, G::PerkDemolitionDamageBonusValue}, {K::PL, G::PerkDemolitionReloadBonusValue},
                    {K::L, G::PerkDemolitionPenetrationBonusValue}, {K::PL, G::PerkDemolitionPenetrationDamageBonusValue},
                    {K::PL, G::PerkDemolitionAmmoPickupBonusValue}, {K::EqI, float(G::PerkDemolitionExtraGrenadeBonusValue)}};
        case PerkType::Marksman:
            return {{K::PL, G::PerkMarksmanDamageBonusValue}, {K::PL, G::PerkMarksmanReloadBonusValue},
                    {K::PL, G::PerkMarksmanPenetrationDamageBonusValue}, {K::PL, G::PerkMarksmanAmmoPickupBonusValue}};
        case PerkType::CombatSniper:
            return {{K::PL, G::PerkCombatSniperDamageBonusValue}, {K::PL, G::PerkCombatSniperRangeBonusValue},
                    {K::PL, G::PerkCombatSniperFireRateBonusValue}, {K::PL, G::PerkCombatSniperReloadBonusValue},
                    {K::L, G::PerkCombatSniperPenetrationBonusValue}, {K::PL, G::PerkCombatSniperPenetrationDamageBonusValue}};
        case PerkType::Pyromaniac:
            return {{K::PL, G::PerkPyromaniacDamageBonusValue}, {K::PL, G::PerkPyromaniacReloadBonusValue},
                    {K::L, G::PerkPyromaniacPenetrationBonusValue}, {K::PL, G::PerkPyromaniacBurningDamageBonusValue},
                    {K::P, G::PerkPyromaniacFlameDamageReductionValue}};
        case PerkType::Technician:
            return {{K::PL, G::PerkTechnicianDamageBonusValue}, {K::L, G::PerkTechnicianPenetrationBonusValue},
                    {K::LS, G::PerkTechnicianSentryExtraHealthBonusValue}, {K::LS, G::PerkTechnicianSentryRepairBonusValue}};
        // The med bonus and the detection bonus do not grow with the level. The first is rounded
        // down to a whole percentage, the second to one decimal.
        case PerkType::Infiltrator:
            return {{K::PL, G::PerkInfiltratorDamageBonusValue}, {K::PL, G::PerkInfiltratorReloadBonusValue},
                    {K::PL, G::PerkInfiltratorPenetrationDamageBonusValue}, {K::PL, G::PerkInfiltratorMoveSpeedBonusValue},
                    {K::EqI, float(G::PerkInfiltratorExtraGrenadeBonusValue)}, {K::FloorP, G::PerkInfiltratorExtraMedBonusValue},
                    {K::R1, G::PerkInfiltratorLessDetectionBonusValue * 100.0f}};
        case PerkType::FieldMedic:
            return {{K::L, G::PerkFieldMedicExtraHealthBonusValue}, {K::L, G::PerkFieldMedicExtraArmorBonusValue},
                    {K::PL, G::PerkFieldMedicExtraHealingBonusValue}, {K::L, G::PerkFieldMedicHealthRegenerationBonusValue},
                    {K::EqI, float(G::PerkFieldMedicExtraGrenadeBonusValue)}, {K::FloorP, G::PerkFieldMedicExtraMedBonusValue},
                    {K::P, G::PerkFieldMedicMoveSpeedBonusValue}};
        case PerkType::Support:
            return {{K::L, G::PerkSupportExtraHealthBonusValue}, {K::L, G::PerkSupportExtraArmorBonusValue},
                    {K::RP, G::PerkSupportExtraAmmoBonusValue}, {K::EqI, float(G::PerkSupportExtraGrenadeBonusValue)},
                    {K::RL, G::PerkSupportAmmoBoxBonusValue}, {K::RPL, G::PerkSupportAmmoBoxRedeployTimeBonusValue},
                    {K::RPL, G::PerkSupportAmmoBoxReflenishTimeBonusValue}};
    }
    // Reached for a value without a case. GetPerkEffectText then fills all its placeholders with
    // empty strings, so a new perk needs an entry both there and here.
    return {};
}

} // namespace

// Collects the template and its bases, then reads them from the most basic one to the given one.
// If a base sets damage 30 and range 50 and the template sets damage 40, the result is damage 40
// and range 50. Fields found nowhere keep the defaults of WeaponStatistics.
WeaponStatistics WeaponStatistics::FromTemplateJson(const Engine::Json& spec) {
    WeaponStatistics w;
    // Bases first, so the template's own values win.
    std::vector<const Engine::Json*> chain;
    // The limit of eight ends the walk even if templates name each other in a circle. In a longer
    // chain, the bases beyond the eighth entry are not read.
    for (const Engine::Json* s = &spec; s && chain.size() < 8;) {
        chain.push_back(s);
        const auto base = s->find("template");
        // A base that is not named by a string ends the chain, as does one that Find does not
        // return; what was collected so far is still used.
        s = (base != s->end() && base->is_string()) ? Engine::Templates::Find(base->get<std::string>()) : nullptr;
    }
    // Walks the chain backwards, as the given template was pushed first and has to be read last to
    // win.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto comps = (*it)->find("components");
        if (comps == (*it)->end() || !comps->is_array()) continue;
        for (const auto& c : *comps) {
            const auto type = c.find("type");
            const auto fields = c.find("fields");
            // Other components are passed over. If one template holds several WeaponBase entries,
            // they are read in turn and the later one wins field by field.
            if (type == c.end() || *type != "WeaponBase" || fields == c.end() || !fields->is_object()) continue;
            Read(*fields, "m_WeaponType", w.m_WeaponType);
            Read(*fields, "m_WeaponFireType", w.m_WeaponFireType);
            Read(*fields, "m_BurstFireCount", w.m_BurstFireCount);
            Read(*fields, "m_BurstFireRate", w.m_BurstFireRate);
            Read(*fields, "m_Damage", w.m_Damage);
            Read(*fields, "m_StoppingPower", w.m_StoppingPower);
            Read(*fields, "m_Pellets", w.m_Pellets);
            Read(*fields, "m_PenetrationCount", w.m_PenetrationCount);
            Read(*fields, "m_PenetrationDamageFalloff", w.m_PenetrationDamageFalloff);
            Read(*fields, "m_Accuracy", w.m_Accuracy);
            Read(*fields, "m_FireRate", w.m_FireRate);
            Read(*fields, "m_ReloadTime", w.m_ReloadTime);
            Read(*fields, "m_WeaponReloadType", w.m_WeaponReloadType);
            Read(*fields, "m_Range", w.m_Range);
            Read(*fields, "m_ClipSize", w.m_ClipSize);
            Read(*fields, "m_MaxAmmo", w.m_MaxAmmo);
        }
    }
    return w;
}

// Returns nothing when the item has no prefab field or its template is not found, so callers must
// test the result before building a text.
std::optional<WeaponStatistics> WeaponStatistics::ForWeapon(Equipment weapon) {
    const std::string field = PrefabManager::FieldName(weapon);
    if (field.empty()) return std::nullopt;
    // Without a PrefabManager instance the name is made from the field name minus its first two
    // characters: m_Foo would become weapons/Foo.
    const std::string name = PrefabManager::Instance() ? PrefabManager::Instance()->GetWeaponByEquipment(weapon)
                                                       : "weapons/" + field.substr(2);
    const Engine::Json* spec = Engine::Templates::Find(name);
    if (!spec) return std::nullopt;
    WeaponStatistics w = FromTemplateJson(*spec);
    // Bad rates are logged and the statistics still returned; RoundsPerMinute later shows such a
    // rate as 0.
    if (w.HasBadRates())
        Engine::Log::Warning(Engine::Str("Weapon template ", name, " has a fire or burst rate that is not a positive time."));
    return w;
}

// NaN and infinity are tested first, since a comparison with NaN is false and would let it pass.
// The burst rate counts for burst weapons alone, as other weapons do not use it in their text.
bool WeaponStatistics::HasBadRates() const {
    auto bad = [](float v) { return !std::isfinite(v) || v <= 0; };
    return bad(m_FireRate) || (m_WeaponFireType == Burst && bad(m_BurstFireRate));
}

// Converts the time between shots into shots a minute: 0.1 s gives 1 / 0.1 * 60 = 600. Zero,
// negative and non-finite times give 0 instead of a division by zero.
int LoadoutTexts::RoundsPerMinute(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    const double rpm = NumberFormat::RoundHalfEven(static_cast<double>(1.0f / seconds * 60.0f));
    // A tiny time can give a value too large for int, and that cast would be undefined. For
    // example, 0.00000001 s would be 6,000,000,000 rounds, so it shows 0.
    if (!std::isfinite(rpm) || rpm > 1e9) return 0;
    return static_cast<int>(rpm);
}

std::string LoadoutTexts::GetWeaponCategoryText(WeaponType type, const I18N::LanguageScheme& t) {
    const auto& e = t.equipmentView;
    switch (type) {
        case WeaponType::Pistol: return e.pistol;
        case WeaponType::Revolver: return e.revolver;
        case WeaponType::MachinePistol: return e.machinePistol;
        case WeaponType::SMG: return e.smg;
        case WeaponType::AssaultRifle: return e.assaultRifle;
        case WeaponType::LMG: return e.lmg;
        case WeaponType::Shotgun: return e.shotgun;
        case WeaponType::DMR: return e.dmr;
        case WeaponType::SniperRifle: return e.sniperRifle;
        case WeaponType::GrenadeLauncher: return e.grenadeLauncher;
        case WeaponType::RocketLauncher: return e.rocketLauncher;
        case WeaponType::HeavyWeapon: return e.heavyWeapon;
        case WeaponType::HealingWeapon: return e.HealingWeapon;
        case WeaponType::FlameWeapon: return e.flameWeapon;
        default: return {};
    }
}

// Each value is worked out with its upgrade included, and the yellow gain is added only when that
// upgrade has a level above 0. Stopping power, fire rate and ammo have no upgrade. Healing weapons
// leave at once for their own layout, which ignores the levels.
std::string LoadoutTexts::GetWeaponStatsText(const WeaponStatistics& w, const UpgradeLevels& levels,
                                             const I18N::LanguageScheme& t) {
    if (w.m_WeaponType == WeaponType::HealingWeapon) return GetHealingWeaponStatsText(w, t);
    const auto& e = t.equipmentView;
    const float ratio = 0.05f;
    // The indexes fix the meaning of each level, so whatever fills UpgradeLevels must use this
    // order. It differs from the order of the finished text, where reload comes before
    // penetration.
    const int uAcc = levels[0], uDmg = levels[1], uRange = levels[2], uPen = levels[3], uFall = levels[4], uReload = levels[5];
    const bool burst = w.m_WeaponFireType == WeaponStatistics::Burst;

    // A lower m_Accuracy is better, so the upgrade is subtracted. With 0.1 at level 2, g is 0.1 *
    // 2 * 0.05 = 0.01; the text shows 100 - 200 * 0.09 = 82% and a gain of 2%.
    const float g = w.m_Accuracy * float(uAcc) * ratio;
    const float shownAcc = Round(100.0f - 2.0f * 100.0f * (w.m_Accuracy - g), 2);
    std::string accuracy = Blue(TextFormat::Format("{0}%", {shownAcc}));
    if (uAcc > 0) accuracy += " " + Yellow(TextFormat::Format("(+{0}%)", {Round(2.0f * g * 100.0f, 2)}));

    // Damage is the total of all pellets, cut to a whole number before the bonus is taken from it,
    // and the bonus is cut as well. With 4.5 damage, 8 pellets and level 1, D is 36 and 0.05 * 36
    // = 1.8 becomes 1, so the text shows 37 (+1).
    const int D = static_cast<int>(w.m_Damage * float(w.m_Pellets));
    const int bonus = static_cast<int>(ratio * float(D * uDmg));
    std::string damage;
    if (burst) {
        // The burst count is shown beside the damage and not multiplied into it, so the number
        // remains that of a single shot.
        const std::string part = TextFormat::Format("{0}x {1}", {w.m_BurstFireCount, e.burst});
        damage = Blue(TextFormat::Format("{0} ({1})", {D + bonus, part}));
    } else {
        damage = Blue(TextFormat::Format("{0}", {D + bonus}));
    }
    if (uDmg > 0) damage += " " + Yellow(TextFormat::Format("(+{0})", {bonus}));

    const std::string stopping = Blue(TextFormat::Format("{0}%", {float(w.m_StoppingPower * w.m_Pellets)}));

    // Each level adds 5% of the base range: 40 at level 3 gains 6 and shows 46.
    const float c = w.m_Range * float(uRange) * ratio;
    std::string range = Blue(TextFormat::Format("{0} {1}", {w.m_Range + c, e.unit}));
    if (uRange > 0) range += " " + Yellow(TextFormat::Format("(+{0})", {c}));

    // A burst weapon shows two rates, m_FireRate first and the rate within the burst in brackets.
    std::string fireRate = burst ? Blue(TextFormat::Format("{0} RPM ({1} {2} RPM)", {RoundsPerMinute(w.m_FireRate), e.burst,
                                                                                      RoundsPerMinute(w.m_BurstFireRate)}))
                                 : Blue(TextFormat::Format("{0} RPM", {RoundsPerMinute(w.m_FireRate)}));

    const std::string ammo = Blue(TextFormat::Format("{0} / {1}", {w.m_ClipSize, w.m_MaxAmmo}));

    // An insert reload loads the clip plus one round one by one: its time and its gain
    // are both counted per round.
    const float factor = w.m_WeaponReloadType == WeaponStatistics::Insert ? float(w.m_ClipSize + 1) : 1.0f;
    // With 0.5 s a round, a clip of 7 and level 2, cut is 0.05 s and factor is 8, so the text
    // shows 0.45 * 8 = 3.6 s with a gain of 0.4 s. Other reload types use factor 1.
    const float cut = w.m_ReloadTime * float(uReload) * ratio;
    const float shownReload = (w.m_ReloadTime - cut) * factor;
    std::string reload = Blue(TextFormat::Format("{0}{1}", {Round(shownReload, 2), t.Time.second}));
    if (uReload > 0) reload += " " + Yellow(TextFormat::Format("(-{0}{1})", {Round(cut * factor, 2), t.Time.second}));

    // This upgrade adds one whole penetration a level and does not use ratio.
    std::string penetration = Blue(TextFormat::Format("{0}", {w.m_PenetrationCount + uPen}));
    if (uPen > 0) penetration += " " + Yellow(TextFormat::Format("(+{0})", {uPen}));

    // Less falloff is better, so the upgrade lowers it: 0.5 at level 2 loses 0.05 and shows 45%
    // with a yellow 5% reduction.
    const float k = w.m_PenetrationDamageFalloff * float(uFall) * ratio;
    std::string falloff;
    if (uFall > 0)
        falloff = Blue(TextFormat::Format("{0}%", {Round((w.m_PenetrationDamageFalloff - k) * 100.0f, 2)})) + " " +
                  Yellow(TextFormat::Format("(-{0}%)", {Round(k * 100.0f, 2)}));
    else
        falloff = Blue(TextFormat::Format("{0}%", {w.m_PenetrationDamageFalloff * 100.0f}));

    return TextFormat::Format(e.weaponStats, {accuracy, damage, stopping, range, fireRate, ammo, reload, penetration, falloff},
                              "equipmentView.weaponStats");
}

// Has seven values in an order of its own, without stopping power and falloff. Accuracy uses the
// same formula as above without an upgrade, so 0.05 shows 90%. The reload time is rounded to one
// decimal here, not two, and is not multiplied for insert reloads.
std::string LoadoutTexts::GetHealingWeaponStatsText(const WeaponStatistics& w, const I18N::LanguageScheme& t) {
    return TextFormat::Format(
        t.equipmentView.WeaponStatsHealing,
        {Blue(TextFormat::Format("{0}%", {Round(100.0f - 2.0f * 100.0f * w.m_Accuracy, 2)})),
         Blue(TextFormat::Format("{0} HP", {w.m_Damage})), Blue(TextFormat::Format("{0} Units", {w.m_Range})),
         Blue(TextFormat::Format("{0} RPM", {RoundsPerMinute(w.m_FireRate)})),
         Blue(TextFormat::Format("{0} / {1}", {w.m_ClipSize, w.m_MaxAmmo})),
         Blue(TextFormat::Format("{0}{1}", {Round(w.m_ReloadTime, 1), t.Time.second})),
         Blue(TextFormat::Format("{0}", {w.m_PenetrationCount}))},
        "equipmentView.WeaponStatsHealing");
}

std::string LoadoutTexts::GetUpgradeName(WeaponUpgradeType type, const I18N::LanguageScheme& t) {
    const auto& e = t.equipmentView;
    switch (type) {
        case WeaponUpgradeType::Accuracy: return e.accuracy;
        case WeaponUpgradeType::Damage: return e.damage;
        case WeaponUpgradeType::Range: return e.range;
        case WeaponUpgradeType::PenetrationPower: return e.penetrationPower;
        case WeaponUpgradeType::PenetrationDamageFallOff: return e.penetrationDamageFallOff;
        case WeaponUpgradeType::ReloadSpeed: return e.reloadSpeed;
        default: return {};
    }
}

std::string LoadoutTexts::GetUpgradeText(WeaponUpgradeType type, int level, const I18N::LanguageScheme& t) {
    // Penetration power gains a whole point a level, so level 2 reads +200%, while the other
    // upgrades gain 5% a level and read +10%.
    const float ratio = type == WeaponUpgradeType::PenetrationPower ? 1.0f : 0.05f;
    return TextFormat::Format("{0} <color=#40A9FF>({1}/{2})</color>\n<color=#40A9FF>+{3}%</color>",
                              {GetUpgradeName(type, t), level, G::MaxWeaponUpgradeLevel, ratio * float(level) * 100.0f});
}

std::string LoadoutTexts::GetPerkText(PerkType perk, const I18N::LanguageScheme& t) {
    const auto& p = t.perk;
    switch (perk) {
        case PerkType::Gunslinger: return p.gunslinger;
        case PerkType::Juggernaut: return p.juggernaut;
        case PerkType::Rifleman: return p.rifleman;
        case PerkType::Shotgunner: return p.shotgunner;
        case PerkType::AssaultRecon: return p.assaultRecon;
        case PerkType::MachineGunner: return p.machineGunner;
        case PerkType::Specialist: return p.specialist;
        case PerkType::Demolition: return p.demolition;
        case PerkType::Marksman: return p.marksman;
        case PerkType::CombatSniper: return p.combatSniper;
        case PerkType::Pyromaniac: return p.pyromaniac;
        case PerkType::Technician: return p.Technician;
        case PerkType::Infiltrator: return p.Infiltrator;
        case PerkType::FieldMedic: return p.FieldMedic;
        case PerkType::Support: return p.Support;
    }
    return {};
}

// Picks the perk's sentence, then turns its settings into arguments for the given level. A perk
// without a case leaves the pointer null and gives an empty text.
std::string LoadoutTexts::GetPerkEffectText(PerkType perk, int level, const I18N::LanguageScheme& t) {
    const auto& p = t.perk;
    const std::string* effect = nullptr;
    switch (perk) {
        case PerkType::Gunslinger: effect = &p.gunslingerEffect; break;
        case PerkType::Juggernaut: effect = &p.juggernautEffect; break;
        case PerkType::Rifleman: effect = &p.riflemanEffect; break;
        case PerkType::Shotgunner: effect = &p.shotgunnerEffect; break;
        case PerkType::AssaultRecon: effect = &p.assaultReconEffect; break;
        case PerkType::MachineGunner: effect = &p.machineGunnerEffect; break;
        case PerkType::Specialist: effect = &p.specialistEffect; break;
        case PerkType::Demolition: effect = &p.demolitionEffect; break;
        case PerkType::Marksman: effect = &p.marksmanEffect; break;
        case PerkType::CombatSniper: effect = &p.combatSniperEffect; break;
        case PerkType::Pyromaniac: effect = &p.pyromaniacEffect; break;
        case PerkType::Technician: effect = &p.TechnicianEffect; break;
        case PerkType::Infiltrator: effect = &p.InfiltratorEffect; break;
        case PerkType::FieldMedic: effect = &p.FieldMedicEffect; break;
        case PerkType::Support: effect = &p.SupportEffect; break;
    }
    if (!effect) return {};
    const auto args = PerkArgs(perk, level);
    std::vector<FormatArg> a;
    for (const PA& arg : args) a.push_back(Arg(arg, level));
    // Up to nine arguments.
    while (a.size() < 9) a.emplace_back("");
    // Names the language entry that is being formatted, in the same role as the fixed names passed
    // for the weapon texts.
    const std::string key = Engine::Str("perk.", Engine::EnumName(perk), "Effect");
    // Exactly nine arguments are handed over, which is why shorter lists are padded. The
    // Juggernaut already uses all nine; a tenth entry in PerkArgs would not reach the text until
    // this call is extended too.
    return TextFormat::Format(*effect, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]}, key);
}

// Falls back to a fixed label when the language has none. The level number follows without a
// space, so any gap has to be part of the label.
std::string LoadoutTexts::LevelLabel(const I18N::LanguageScheme& t) {
    return t.game.perkLevel.empty() ? std::string("Lv.") : t.game.perkLevel;
}

// Joins a header line, an experience line and, after a blank line, the effect text for the same
// level.
std::string LoadoutTexts::GetPerkInfoText(const PerkData& perk, const I18N::LanguageScheme& t) {
    std::string header = GetPerkText(perk.perkType, t) + " " + LevelLabel(t) + std::to_string(perk.level);
    // Tier 0 means no tier is shown, so the header then ends with the level.
    if (perk.tier >= 1) header += " | " + TextFormat::Format("<color=#56FFCF>{0} {1}</color>", {t.Tier.Tier, perk.tier});
    // The experience goal depends on both level and tier, so both must come from the same PerkData
    // as the experience shown beside it.
    header += "\n" + t.equipmentView.exp + ": " + std::to_string(perk.exp) + " / " +
              std::to_string(G::GetREXP(perk.level, perk.tier)) + "\n\n";
    return header + GetPerkEffectText(perk.perkType, perk.level, t);
}

} // namespace Tarvex::View
