#pragma once
#include <array>
#include <optional>
#include <string>

#include "app/Equipment.h"
#include "app/WeaponType.h"
#include "app/WeaponUpgradeType.h"
#include "app/i18n/LanguageScheme.h"
#include "engine/core/Json.h"
#include "profile/PerkData.h"

namespace Tarvex::View {

// The values of a weapon template that the loadout's statistics show. Read from the
// template's data, with the weapon's defaults for fields it leaves out.
struct WeaponStatistics {
    WeaponType m_WeaponType = WeaponType::Uncategorized;
    int m_WeaponFireType = 0;  // SemiAuto 0, FullAuto 1, PumpAction 2, Burst 3
    int m_BurstFireCount = 3;
    float m_BurstFireRate = 0.08f;
    float m_Damage = 10;
    int m_StoppingPower = 0;
    int m_Pellets = 1;
    int m_PenetrationCount = 0;
    float m_PenetrationDamageFalloff = 0.5f;
    float m_Accuracy = 0.05f;
    float m_FireRate = 0.1f;
    float m_ReloadTime = 2;
    int m_WeaponReloadType = 0;  // Magazine 0, Insert 1
    float m_Range = 10;
    int m_ClipSize = 30;
    int m_MaxAmmo = 120;

    static constexpr int Burst = 3;
    static constexpr int Insert = 1;

    // The template's WeaponBase fields (following "template" bases).
    static WeaponStatistics FromTemplateJson(const Engine::Json& spec);
    // The weapon's template; nothing when it has none.
    static std::optional<WeaponStatistics> ForWeapon(Equipment weapon);
    // A fire rate or burst rate that is not a positive finite number of seconds.
    bool HasBadRates() const;
};

// Upgrade levels of the six tracks, Accuracy .. ReloadSpeed.
using UpgradeLevels = std::array<int, 6>;

// The loadout's composed texts. None throws: a value it does not know gives an empty text.
class LoadoutTexts {
public:
    static std::string GetWeaponCategoryText(WeaponType type, const I18N::LanguageScheme& t);
    static std::string GetWeaponStatsText(const WeaponStatistics& w, const UpgradeLevels& levels,
                                          const I18N::LanguageScheme& t);
    static std::string GetHealingWeaponStatsText(const WeaponStatistics& w, const I18N::LanguageScheme& t);
    static std::string GetUpgradeName(WeaponUpgradeType type, const I18N::LanguageScheme& t);
    static std::string GetUpgradeText(WeaponUpgradeType type, int level, const I18N::LanguageScheme& t);
    static std::string GetPerkText(PerkType perk, const I18N::LanguageScheme& t);
    static std::string GetPerkEffectText(PerkType perk, int level, const I18N::LanguageScheme& t);
    static std::string GetPerkInfoText(const PerkData& perk, const I18N::LanguageScheme& t);
    // The level label before a level number, in the current language ("Lv." when it has none).
    static std::string LevelLabel(const I18N::LanguageScheme& t);
    // Rates as the statistics show them: shots per minute, to the nearest integer
    // (halves to even); 0 for a rate that is not a positive finite time.
    static int RoundsPerMinute(float secondsBetweenShots);
};

} // namespace Tarvex::View
