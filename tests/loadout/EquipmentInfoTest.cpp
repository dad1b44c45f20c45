/*
 * Checks the text side of the loadout: item records, their order and glow, weapon statistics, perk
 * effects and tier bonuses. The fixture loads the English texts once per test. Tests that need
 * other wording change a copy and pass it in, often with a pattern of bare slots such as "{0}|{1}"
 * so that the expected string shows the computed arguments and not the prose. Further tests
 * compare the slots in the real English texts with the number of arguments supplied, so a change
 * to a text, an argument list or a formula has to keep these in step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <cstring>
#include <set>

#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "loadout/EquipmentInfo.h"
#include "loadout/EquipmentView.h"
#include "loadout/LoadoutTexts.h"
#include "profile/WeaponGadgetFit.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;
using namespace Tarvex::View;

namespace {

class LoadoutCatalogue : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        m_Texts = I18N::LanguageManager::LoadTexts(I18N::Language::English);
        ASSERT_TRUE(m_Texts);
    }
    // Shared and treated as read-only: a test that alters a text first copies the scheme with auto
    // texts = *m_Texts.
    std::shared_ptr<I18N::LanguageScheme> m_Texts;
};

} // namespace

TEST_F(LoadoutCatalogue, BuildsEveryRecordWithNamesPricesAndImages) {
    EquipmentInfoCatalogue catalogue;
    catalogue.Build(*m_Texts);
    EXPECT_EQ(catalogue.Size(), 467u);
    const EquipmentInfo* glock = catalogue.Find(Equipment::Weapon_Glock17);
    ASSERT_NE(glock, nullptr);
    EXPECT_EQ(glock->name, m_Texts->equipment.glock17);
    EXPECT_EQ(glock->cost, 25);
    // Other prices in these tests follow 50 cash to one gold, by which 25 cash is half a gold. The
    // expected 1 shows that a cheap item does not become free in gold.
    EXPECT_EQ(EquipmentInfoCatalogue::GoldPrice(*glock), 1);
    EXPECT_EQ(glock->fitSprite, "EquipmentFit/Weapon_Glock17");
    // None has a record of its own, with a name and an empty description, so a view can show an
    // empty slot like an item.
    EXPECT_EQ(catalogue.Find(Equipment::None)->name, m_Texts->equipmentView.none);
    EXPECT_EQ(catalogue.Find(Equipment::None)->description, "");
    // An item without a record gives null and not an empty record, so callers must check the
    // result for items outside the table.
    EXPECT_EQ(catalogue.Find(Equipment::Weapon_SentryGun), nullptr);
    EXPECT_EQ(catalogue.Find(Equipment::Hat_Cowboy)->fitSprite, "");
    EXPECT_EQ(catalogue.Find(Equipment::CharacterGadget_ReconBoots1)->description,
              catalogue.Find(Equipment::CharacterGadget_ReconBoots2)->description);
    // No description shows a placeholder or a key.
    for (const auto& e : EquipmentCatalogue::Entries()) {
        // Each table entry must have its record, which is why code walking Entries() can use Find
        // without a null branch.
        const EquipmentInfo* info = catalogue.Find(e.Equipment);
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(TextFormat::HasPlaceholder(info->description)) << e.DescriptionKey << ": " << info->description;
        // A description that still contains "equipment." would be showing the text's key in place
        // of the text.
        EXPECT_EQ(info->description.find("equipment."), std::string::npos) << e.DescriptionKey;
    }
    // A rebuild in another language replaces every record.
    auto other = *m_Texts;
    other.equipment.glock17 = "Glock 17 (autre)";
    // Building again on a filled catalogue must replace and not append: the size stays at 467. The
    // record is looked up afresh, not read through the pointer taken before the rebuild.
    catalogue.Build(other);
    EXPECT_EQ(catalogue.Size(), 467u);
    EXPECT_EQ(catalogue.Find(Equipment::Weapon_Glock17)->name, "Glock 17 (autre)");
}

TEST_F(LoadoutCatalogue, FormattedDescriptionsPrintTheirValues) {
    auto texts = *m_Texts;
    // Show the arguments themselves.
    I18N::LanguageSchemeEquipment::Visit(texts.equipment, [](const char* name, std::string& field) {
        if (std::string_view(name).ends_with("Description")) field = "{0}|{1}|{2}|{3}";
    });
    EquipmentInfoCatalogue catalogue;
    catalogue.Build(texts);
    // shown is the pattern after formatting. A slot without an argument stays as written, so
    // "20|10|15|{3}" means that the item supplies exactly three values.
    struct Case {
        Equipment item;
        const char* shown;
    };
    const Case cases[] = {
        {Equipment::WeaponGadget_HologramSight, "15|{1}|{2}|{3}"},
        {Equipment::WeaponGadget_BipodLMG, "20|10|15|{3}"},
        {Equipment::WeaponGadget_AmmoGrenadeHEAP, "50|5|20|20"},
        {Equipment::WeaponGadget_AmmoFlechette, "30|1|20|{3}"},
        {Equipment::WeaponGadget_LowCapacityFuelTank, "25|30|{2}|{3}"},
        {Equipment::Med_FirstAidKit, "125|2|{2}|{3}"},
        {Equipment::Armor_BodyArmor, "50|{1}|{2}|{3}"},
        {Equipment::CharacterGadget_ReconBoots2, "5|5|{2}|{3}"},
        {Equipment::CharacterGadget_ExtraMed1, "25|{1}|{2}|{3}"},
        {Equipment::CharacterGadget_ReloadProtection1, "10|{1}|{2}|{3}"},
        {Equipment::CharacterGadget_MoreStoppingPower2, "5|{1}|{2}|{3}"},
        {Equipment::Weapon_Glock17, "{0}|{1}|{2}|{3}"},  // a plain text is used as it stands
    };
    for (const auto& c : cases) EXPECT_EQ(catalogue.Find(c.item)->description, c.shown) << static_cast<int>(c.item);
    // The sight supplies one value to a pattern with four slots. The leftover slots are expected
    // to leave a log line that names the text's key.
    EXPECT_TRUE(Logged("equipment.hologramSightDescription"));
}

TEST_F(LoadoutCatalogue, OrderAndGlow) {
    EquipmentInfoCatalogue catalogue;
    catalogue.Build(*m_Texts);
    // Cash by cost, then gold-only by cost, then packs; None first.
    const Equipment hats[] = {Equipment::None, Equipment::Hat_Sheriff, Equipment::Hat_Beret, Equipment::Hat_Cowboy,
                              Equipment::Hat_FaceMask, Equipment::Hat_TankCrewHelmet, Equipment::Hat_MilitaryBoonieHat};
    const std::vector<Equipment> expected = {Equipment::None,          Equipment::Hat_FaceMask,     Equipment::Hat_Cowboy,
                                             Equipment::Hat_MilitaryBoonieHat, Equipment::Hat_TankCrewHelmet,
                                             Equipment::Hat_Beret,     Equipment::Hat_Sheriff};
    // The input is deliberately out of order, apart from None, so the result cannot come from
    // passing the list through.
    EXPECT_EQ(catalogue.GetOrderedEquipments(hats), expected);
    // Equal costs keep their source order.
    const Equipment sameCost[] = {Equipment::Hat_RiotHelmet, Equipment::Hat_Cowboy, Equipment::Hat_MilitaryHelmet};
    // The input itself is the expected output, so a sort that is not stable could fail here.
    EXPECT_EQ(catalogue.GetOrderedEquipments(sameCost), std::vector<Equipment>(std::begin(sameCost), std::end(sameCost)));

    struct Glow {
        int cost;
        const char* glow;
    };
    // Both sides of each limit are tried: 999 is still blue and 1000 already green, with the same
    // step at 2000 and 3000. From 3000 on there is no further colour.
    for (const Glow& g : {Glow{0, "Glow/Blue"}, Glow{999, "Glow/Blue"}, Glow{1000, "Glow/Green"}, Glow{1999, "Glow/Green"},
                          Glow{2000, "Glow/Red"}, Glow{2999, "Glow/Red"}, Glow{3000, "Glow/Orange"}, Glow{9000, "Glow/Orange"}}) {
        EquipmentInfo info;
        info.cost = g.cost;
        EXPECT_EQ(EquipmentInfoCatalogue::GetGlowImage(info), g.glow) << g.cost;
    }
    EXPECT_EQ(EquipmentInfoCatalogue::GetGlowImage(*catalogue.Find(Equipment::CharacterGadget_ExtraHealth2)), "Glow/Orange");
}

TEST_F(LoadoutCatalogue, WeaponStatisticsTexts) {
    auto texts = *m_Texts;
    // Nine bare slots show the arguments in order: accuracy, damage, stopping power, range, fire
    // rate, ammunition, reload, penetration count and damage falloff.
    texts.equipmentView.weaponStats = "{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}";
    // Takes the colour tags out so that the cases compare numbers only. The search restarts from
    // the front after each erase until the tag is gone, since a text can hold the same tag several
    // times.
    auto strip = [](std::string s) {
        for (const char* tag : {"<color=#40A9FF>", "<color=#F5FF00>", "</color>"})
            for (auto p = s.find(tag); p != std::string::npos; p = s.find(tag)) s.erase(p, std::string_view(tag).size());
        return s;
    };
    struct Case {
        const char* what;
        WeaponStatistics w;
        UpgradeLevels levels;
        const char* shown;
    };
    WeaponStatistics rifle;
    // The accuracy value is a spread and not a percentage: 0.1 is shown as 80%, so a smaller value
    // is the better one.
    rifle.m_Accuracy = 0.1f;
    rifle.m_Damage = 25;
    // The fire rate is the time between shots in seconds, so 0.1 becomes 60 / 0.1 = 600 RPM.
    rifle.m_FireRate = 0.1f;
    rifle.m_Range = 12;
    rifle.m_StoppingPower = 20;
    rifle.m_PenetrationCount = 1;
    rifle.m_PenetrationDamageFalloff = 0.4f;
    rifle.m_ReloadTime = 2.5f;
    // Pellets multiply the per-pellet values: 12.5 x 8 = 100 damage and 20 x 8 = 160% stopping
    // power. A fire rate of 0.8 gives 60 / 0.8 = 75 RPM.
    WeaponStatistics shotgun = rifle;
    shotgun.m_Damage = 12.5f;
    shotgun.m_Pellets = 8;
    // With Insert the reload time applies per round and not per clip. Six rounds at 2 s are shown
    // as 14 s, which is seven times the 2 s. One reload level takes 5% off each of them: 7 x 0.1 =
    // 0.7 s.
    shotgun.m_WeaponReloadType = WeaponStatistics::Insert;
    shotgun.m_ReloadTime = 2;
    shotgun.m_ClipSize = 6;
    shotgun.m_MaxAmmo = 36;
    shotgun.m_FireRate = 0.8f;
    // A burst keeps the normal rate and adds the rate inside the burst: 60 / 0.05 = 1200 RPM.
    WeaponStatistics burst = rifle;
    burst.m_WeaponFireType = WeaponStatistics::Burst;
    burst.m_BurstFireCount = 3;
    burst.m_BurstFireRate = 0.05f;
    WeaponStatistics broken = rifle;
    // Dividing 60 by this zero would print an infinite rate; the text must say 0 RPM instead.
    broken.m_FireRate = 0;
    // In the upgraded case, damage level 3 adds 15%: 25 becomes 28.75 and is shown as 28, the gain
    // of 3.75 as +3. Reload level 1 takes 5% off 2.5 s, leaving 2.375, shown as 2.38. The 30 / 120
    // of the rifles comes from the defaults of WeaponStatistics, as no clip is set for them here.
    const Case cases[] = {
        {"plain rifle", rifle, {0, 0, 0, 0, 0, 0}, "80%|25|20%|12 m|600 RPM|30 / 120|2.5s|1|40%"},
        {"upgraded rifle", rifle, {2, 3, 1, 2, 1, 1}, "82% (+2%)|28 (+3)|20%|12.6 m (+0.6)|600 RPM|30 / 120|2.38s (-0.12s)|3 (+2)|38% (-2%)"},
        {"pellets and insert reload", shotgun, {0, 0, 0, 0, 0, 0}, "80%|100|160%|12 m|75 RPM|6 / 36|14s|1|40%"},
        {"insert reload gain counted per round", shotgun, {0, 0, 0, 0, 0, 1}, "80%|100|160%|12 m|75 RPM|6 / 36|13.3s (-0.7s)|1|40%"},
        {"burst", burst, {0, 0, 0, 0, 0, 0}, "80%|25 (3x Burst)|20%|12 m|600 RPM (Burst 1200 RPM)|30 / 120|2.5s|1|40%"},
        {"a zero fire rate never divides", broken, {0, 0, 0, 0, 0, 0}, "80%|25|20%|12 m|0 RPM|30 / 120|2.5s|1|40%"},
    };
    for (const auto& c : cases) EXPECT_EQ(strip(LoadoutTexts::GetWeaponStatsText(c.w, c.levels, texts)), c.shown) << c.what;
    EXPECT_TRUE(broken.HasBadRates());

    // A healing weapon has a text of its own with seven slots, without stopping power or falloff.
    // Level 5 in each upgrade must add no gain to any value.
    WeaponStatistics healer = rifle;
    healer.m_WeaponType = WeaponType::HealingWeapon;
    texts.equipmentView.WeaponStatsHealing = "{0}|{1}|{2}|{3}|{4}|{5}|{6}";
    EXPECT_EQ(strip(LoadoutTexts::GetWeaponStatsText(healer, {5, 5, 5, 5, 5, 5}, texts)),
              "80%|25 HP|12 Units|600 RPM|30 / 120|2.5s|1");
    // Only the end is compared, because the label before the number comes from the language.
    // Penetration gains 100% of its base per level, damage 5%.
    EXPECT_TRUE(LoadoutTexts::GetUpgradeText(WeaponUpgradeType::PenetrationPower, 2, texts).ends_with("+200%</color>"));
    EXPECT_TRUE(LoadoutTexts::GetUpgradeText(WeaponUpgradeType::Damage, 3, texts).ends_with("+15%</color>"));
}

TEST_F(LoadoutCatalogue, PerkInfoTexts) {
    auto texts = *m_Texts;
    const std::string nine = "{0},{1},{2},{3},{4},{5},{6},{7},{8}";
    // One pattern with nine slots serves four classes that supply different numbers of values.
    // Here a slot without a value becomes empty, unlike in the item descriptions, where it stays
    // as "{n}".
    texts.perk.gunslingerEffect = texts.perk.shotgunnerEffect = texts.perk.SupportEffect = texts.perk.InfiltratorEffect = nine;
    struct Case {
        PerkType perk;
        int level;
        const char* args;
    };
    // Gunslinger fills eight slots, so its string ends in one empty slot. Infiltrator at level 0
    // has zeros for what grows with the level, but keeps its fixed 2, 50 and 30.
    const Case cases[] = {
        {PerkType::Gunslinger, 10, "10,15,5,7.5,0.8,3,10,50,"},
        {PerkType::Shotgunner, 50, "100,15,25,4,100,,,,"},
        {PerkType::Support, 10, "20,20,100,2,1,10,10,,"},
        {PerkType::Infiltrator, 0, "0,0,0,0,2,50,30,,"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadoutTexts::GetPerkEffectText(c.perk, c.level, texts), c.args) << c.level;
    PerkData p{PerkType::Gunslinger, 10, 0, 0};
    // The experience needed depends on the tier as well as on the level: level 10 needs 1100 at
    // tier 0 and 2200 at tier 1.
    EXPECT_TRUE(LoadoutTexts::GetPerkInfoText(p, texts).find("0 / 1100\n\n") != std::string::npos);
    p.tier = 1;
    const std::string tiered = LoadoutTexts::GetPerkInfoText(p, texts);
    EXPECT_TRUE(tiered.find(" | <color=#56FFCF>") != std::string::npos);
    EXPECT_TRUE(tiered.find("0 / 2200") != std::string::npos);
}

TEST_F(LoadoutCatalogue, LevelLabelsSpeakTheLanguage) {
    const auto russian = I18N::LanguageManager::LoadTexts(I18N::Language::Russian);
    ASSERT_TRUE(russian);
    EXPECT_EQ(LoadoutTexts::LevelLabel(*russian), "\u0423\u0440.");
    const PerkData p{PerkType::Gunslinger, 10, 0, 0};
    const std::string header = LoadoutTexts::GetPerkInfoText(p, *russian);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // header's beginning: class name, label, then the level with no space between.
    EXPECT_EQ(header.rfind(LoadoutTexts::GetPerkText(PerkType::Gunslinger, *russian) + " \u0423\u0440.10\n", 0), 0u) << header;
    auto unnamed = *m_Texts;
    // A language without a level label must fall back to "Lv." and not show a bare number.
    unnamed.game.perkLevel.clear();
    EXPECT_EQ(LoadoutTexts::LevelLabel(unnamed), "Lv.");
}

TEST(GadgetOffers, FitTable) {
    struct Case {
        Equipment weapon;
        std::size_t count;
    };
    // A weapon that takes no gadgets gives an empty list, not one holding None. The last count is
    // written as a sum and comes to 23.
    for (const Case& c : {Case{Equipment::Weapon_GL79H, 0}, Case{Equipment::Weapon_XM3Flamethrower, 2},
                          Case{Equipment::Weapon_Glock17, 8}, Case{Equipment::Weapon_Minigun, 5},
                          Case{Equipment::Weapon_MK18, 14 + 4 + 7 - 2}})
        EXPECT_EQ(WeaponGadgetFit::GetWeaponGadgets(c.weapon).size(), c.count) << static_cast<int>(c.weapon);
}

namespace {
// The placeholder numbers a text uses.
std::set<int> Placeholders(const std::string& text) {
    std::set<int> used;
    // The bound is written with additions because size() - 1 would wrap around for an empty text.
    for (std::size_t i = 0; i + 2 < text.size() + 1; ++i)
        if (text[i] == '{' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))
            used.insert(text[i + 1] - '0');
    return used;
}
// The slots that a text with count arguments should use: UpTo(3) is {0, 1, 2}, and UpTo(0) is
// empty.
std::set<int> UpTo(int count) {
    std::set<int> all;
    for (int i = 0; i < count; ++i) all.insert(i);
    return all;
}
} // namespace

TEST_F(LoadoutCatalogue, EnglishTextsShowEveryNumberTheyAreGiven) {
    for (const auto& e : EquipmentCatalogue::Entries()) {
        // Texts without arguments are used as they stand, so there are no slots to compare.
        if (e.ArgCount == 0) continue;
        const std::string* text = EquipmentInfoCatalogue::EquipmentText(*m_Texts, e.DescriptionKey);
        ASSERT_NE(text, nullptr) << e.DescriptionKey;
        // Equality checks both directions: a value that the text never shows fails, and so does a
        // slot that no value would fill.
        EXPECT_EQ(Placeholders(*text), UpTo(e.ArgCount)) << e.DescriptionKey << ": " << *text;
    }
    // The counts must match what the effect texts supply. Gunslinger's 8, Shotgunner's 5,
    // Support's 7 and Infiltrator's 7 are the filled slots in the argument test above.
    const std::pair<PerkType, int> perks[] = {
        {PerkType::Gunslinger, 8},   {PerkType::Juggernaut, 9},   {PerkType::Rifleman, 2},    {PerkType::Shotgunner, 5},
        {PerkType::AssaultRecon, 5}, {PerkType::MachineGunner, 4}, {PerkType::Specialist, 5}, {PerkType::Demolition, 6},
        {PerkType::Marksman, 4},     {PerkType::CombatSniper, 6}, {PerkType::Pyromaniac, 5},  {PerkType::Technician, 4},
        {PerkType::Infiltrator, 7},  {PerkType::FieldMedic, 7},   {PerkType::Support, 7}};
    for (const auto& [perk, count] : perks) {
        const std::string shown = LoadoutTexts::GetPerkEffectText(perk, 10, *m_Texts);
        EXPECT_FALSE(TextFormat::HasPlaceholder(shown)) << shown;
        // The raw text uses exactly the arguments the class gives.
        auto texts = *m_Texts;
        // Stays empty when no field belongs to the class. That fails the comparison below, since
        // each class listed has at least two arguments.
        std::string raw;
        I18N::LanguageSchemePerk::Visit(texts.perk, [&](const char* name, const std::string& field) {
            // The field is found by name, for example "GunslingerEffect". Case is ignored because
            // the scheme holds both gunslingerEffect and SupportEffect. The comparison takes the
            // end of both strings, so a longer name that merely starts alike does not match.
            const std::string key = std::string(Engine::EnumName(perk)) + "Effect";
            if (std::equal(key.begin(), key.end(), name, name + std::strlen(name),
                           [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
                raw = field;
        });
        EXPECT_EQ(Placeholders(raw), UpTo(count)) << Engine::EnumName(perk) << ": " << raw;
    }
    EXPECT_NE(m_Texts->Tier.TierUpWarning.find(" 0 "), std::string::npos);
}

TEST_F(LoadoutCatalogue, NoTwoItemsOfOneClassShareADescription) {
    EquipmentInfoCatalogue catalogue;
    catalogue.Build(*m_Texts);
    // Items of one kind (weapons by class) with different description keys must read differently.
    std::map<std::pair<int, std::string>, std::string_view> seen;
    for (const auto& e : EquipmentCatalogue::Entries()) {
        if (e.Equipment == Equipment::None) continue;
        // Weapons get 100 plus their class as kind, which keeps these numbers apart from the small
        // group numbers. Two weapons of different classes may therefore read alike.
        const int kind = e.Group == EquipmentGroup::Weapon ? 100 + static_cast<int>(WeaponGadgetFit::GetWeaponClass(e.Equipment))
                                                            : static_cast<int>(e.Group);
        const std::string& text = catalogue.Find(e.Equipment)->description;
        EXPECT_FALSE(text.empty()) << e.DescriptionKey;
        // emplace keeps the first entry and reports fresh as false when the kind and text were
        // seen before. That is accepted only if both items use the same description key, as two
        // levels of one item may.
        const auto [it, fresh] = seen.emplace(std::make_pair(kind, text), e.DescriptionKey);
        if (!fresh) {
            EXPECT_EQ(it->second, e.DescriptionKey) << "shared description: " << text;
        }
    }
}

TEST_F(LoadoutCatalogue, TierBonusTexts) {
    auto texts = *m_Texts;
    EXPECT_EQ(EquipmentView::GetTierUpCharacterEnhancementText(1, texts), texts.Tier.TierBonusMaxHP + " +50");
    EXPECT_EQ(EquipmentView::GetTierUpCharacterEnhancementText(3, texts), texts.Tier.TierBonusDamage + " +15%");
    EXPECT_EQ(EquipmentView::GetTierUpCharacterEnhancementText(5, texts), texts.Tier.TierBonusDodge + " +10%");
    // There are five bonuses; a tier past the last gives an empty text.
    EXPECT_EQ(EquipmentView::GetTierUpCharacterEnhancementText(6, texts), "");
    // Three headed blocks at tier 3, each followed by an empty line; none after the fifth.
    const std::string three = EquipmentView::GetTierExplanationBonusText(3, texts);
    // Each block accounts for three line breaks, the blank line after it included, so tier 3 has
    // nine.
    EXPECT_EQ(std::count(three.begin(), three.end(), '\n'), 3 * 3);
    const std::string five = EquipmentView::GetTierExplanationBonusText(5, texts);
    EXPECT_FALSE(five.ends_with("\n"));
    EXPECT_EQ(EquipmentView::GetTierExplanationBonusText(0, texts), "");
}
