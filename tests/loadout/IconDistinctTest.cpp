/*
 * Draws the game's generated art once for the whole suite, then checks that no two icons of one
 * group have the same pixels. The test gathers icon names for skills, perks, abilities and gadgets
 * from the game's own tables, so a new entry there is checked without a change here. Each name is
 * looked up in the shared sprite store, hashed, and compared with the hashes before it. Icons are
 * compared only within their group. The store must be filled before the first lookup, which the
 * suite set-up does.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/art/GameArt.h"
#include "app/art/IconArt.h"
#include "engine/core/EnumTable.h"
#include "engine/gfx/Sprites.h"
#include "loadout/LoadoutArt.h"
#include "loadout/SkillTable.h"
#include "profile/EquipmentCatalogue.h"

using namespace Tarvex;
using Engine::Gfx::Sprites;

namespace {

// The sprite's pixels folded into one number (FNV-1a): two icons drawn alike hash alike.
std::uint64_t PixelHash(const std::string& name) {
    const Engine::Gfx::Sprite* s = Sprites::Get(name);
    // Zero marks a missing sprite; a sprite without pixels would still return the nonzero start
    // value.
    if (!s) return 0;
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x) {
            std::uint8_t px[4];
            Sprites::ReadPixel(*s, x, y, px);
            for (std::uint8_t b : px) h = (h ^ b) * 1099511628211ull;
        }
    return h;
}

class IconDistinct : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Sprites::Clear();
        Art::GameArt::Generate();
        View::LoadoutArt::EnsureGenerated();
    }
    static void TearDownTestSuite() { Sprites::Clear(); }

    // Every icon of the list is drawn and none repeats another's pixels.
    static void ExpectDistinct(const char* group, const std::vector<std::string>& names) {
        ASSERT_FALSE(names.empty()) << group;
        std::map<std::uint64_t, std::string> seen;
        for (const std::string& n : names) {
            const std::uint64_t h = PixelHash(n);
            EXPECT_NE(h, 0u) << group << ": no icon " << n;
            // On a repeated hash emplace keeps the first entry, so it->second names the earlier
            // icon for the message.
            const auto [it, fresh] = seen.emplace(h, n);
            EXPECT_TRUE(fresh) << group << ": " << n << " looks exactly like " << it->second;
        }
    }
};

TEST_F(IconDistinct, NoTwoSkillsPerksAbilitiesOrGadgetsShareAnIcon) {
    std::vector<std::string> skills, perks, abilities, gadgets;
    for (const View::SkillCategoryRow& c : View::SkillTable::Categories())
        for (const View::SkillRow& s : c.Skills) skills.push_back(std::string("Icon/Skill/") + std::string(Engine::EnumName(s.Skill)));
    for (PerkType p : Engine::EnumTable<PerkType>::Values) perks.push_back(Art::IconArt::PerkIcon(p));
    for (AbilityType a : Engine::EnumTable<AbilityType>::Values) abilities.push_back(Art::IconArt::AbilityIcon(a));
    for (const CatalogueEntry& e : EquipmentCatalogue::Entries())
        if (e.Group == EquipmentGroup::CharacterGadget || e.Group == EquipmentGroup::WeaponGadget)
            gadgets.push_back("Equipment/" + std::string(Engine::EnumName(e.Equipment)));
    ExpectDistinct("skills", skills);
    ExpectDistinct("perks", perks);
    ExpectDistinct("abilities", abilities);
    ExpectDistinct("gadgets", gadgets);
}

}  // namespace
