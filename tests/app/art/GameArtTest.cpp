/*
 * Draws the game's art into the global sprite registry and checks that what the game asks for by
 * name is there and plausible. The first group of tests shares one generated set and looks at
 * coverage, pivots, colours and repeated generation. The last test compares art drawn directly,
 * drawn on workers and read back from the cache file. Since the registry is global, both groups
 * clear it before and after their work.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "app/art/GameArt.h"
#include "app/art/IconArt.h"
#include "app/art/PropArt.h"
#include "app/art/SoldierArt.h"
#include "app/art/VehicleArt.h"
#include "app/art/WeaponArt.h"
#include "engine/core/EnumTable.h"
#include "engine/gfx/Sprites.h"

using namespace Tarvex;
using namespace Tarvex::Art;
using Engine::Gfx::Sprite;
using Engine::Gfx::Sprites;

namespace {
// Share of pixels with some alpha: a drawn sprite is neither empty nor a box.
float Coverage(const Sprite& s) {
    // Alpha runs to 255 and only values above 16 count, so faint edges are ignored. A sprite of 10
    // by 10 with 40 such pixels gives 0.4. The sprite must not be empty in size, as its area is
    // the divisor.
    int visible = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            std::uint8_t px[4];
            Sprites::ReadPixel(s, x, y, px);
            visible += px[3] > 16;
        }
    return static_cast<float>(visible) / (s.width * s.height);
}

// Soldier parts, props and pickups are listed by hand and need a new entry when art is added.
// Perks and abilities come from their enum tables, so a new value there is expected to have both
// of its icons at once.
std::vector<std::string> ExpectedNames() {
    std::vector<std::string> names;
    const char* parts[] = {"Head", "Torso", "UpperArm", "LowerArm", "Hand", "UpperLeg", "LowerLeg", "Boot"};
    for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy}) {
        for (const char* p : parts) names.push_back(SoldierArt::PartName(team, p));
        names.push_back(SoldierArt::PartName(team, "Helmet"));
        for (const char* v : {"Tank", "Jeep", "Helicopter"}) names.push_back(VehicleArt::Name(team, v));
        names.push_back(PropArt::FlagName(team));
    }
    for (const char* p : parts) names.push_back(SoldierArt::ZombiePartName(p));
    for (const char* p : {"Prop/Crate", "Prop/Barrel", "Prop/ExplosiveBarrel", "Prop/Sandbag", "Prop/Door",
                          "Prop/FlagPole", "Prop/Flag/Neutral", "Tile/Grass", "Tile/Dirt", "Tile/Concrete",
                          "Tile/Sand", "Tile/Metal", "Pickup/Health", "Pickup/Ammo", "Pickup/Armor", "Pickup/Grenade",
                          "Pickup/Cash", "Pickup/Gold", "Pickup/SupplyBox", "Pickup/WeaponBox", IconArt::PingGood,
                          IconArt::PingNormal, IconArt::PingBad, IconArt::PingVeryBad, IconArt::StealthLook,
                          IconArt::StealthFound})
        names.push_back(p);
    for (PerkType perk : Engine::EnumTable<PerkType>::Values) {
        names.push_back(IconArt::PerkIcon(perk));
        names.push_back(IconArt::PerkInGameIcon(perk));
    }
    for (AbilityType a : Engine::EnumTable<AbilityType>::Values) {
        names.push_back(IconArt::AbilityIcon(a));
        names.push_back(IconArt::AbilityInGameIcon(a));
    }
    for (Equipment g : {Equipment::Grenade_Frag, Equipment::Grenade_HE, Equipment::Grenade_Flashbang,
                        Equipment::Grenade_MolotovCocktail, Equipment::Grenade_Incendiary})
        names.push_back(IconArt::GrenadeSprite(g));
    return names;
}
} // namespace

// The art is generated once for the whole group, as the tests mostly read it. A test that changes
// the registry has to leave it complete for the others.
class GameArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Sprites::Clear();
        GameArt::Generate();
    }
    static void TearDownTestSuite() { Sprites::Clear(); }
};

TEST_F(GameArtTest, EverySpriteTheGameNamesIsDrawn) {
    for (const std::string& name : ExpectedNames()) {
        const Sprite* s = Sprites::Get(name);
        ASSERT_NE(s, nullptr) << name;
        const float cover = Coverage(*s);
        EXPECT_GT(cover, 0.05f) << name << " is (nearly) empty";
        // Ground tiles may fill their whole picture, so only other sprites must leave some of it
        // transparent.
        if (name.rfind("Tile/", 0) != 0) {
            EXPECT_LT(cover, 0.995f) << name << " is a plain box";
        }
    }
}

TEST_F(GameArtTest, EveryHeldWeaponClassHasASpriteWithItsPivotOnTheWeapon) {
    int held = 0;
    for (WeaponType type : Engine::EnumTable<WeaponType>::Values) {
        if (!WeaponArt::HasSprite(type)) {
            // A type without a sprite must give an empty name, so that no caller is sent looking
            // for a picture that was not drawn.
            EXPECT_EQ(WeaponArt::SpriteName(type), "") << Engine::EnumName(type);
            continue;
        }
        ++held;
        const Sprite* s = Sprites::Get(WeaponArt::SpriteName(type));
        ASSERT_NE(s, nullptr) << Engine::EnumName(type);
        EXPECT_GT(s->pivot.x, 0.0f);
        EXPECT_LT(s->pivot.x, 1.0f);
        EXPECT_GT(s->pivot.y, 0.0f);
        EXPECT_LT(s->pivot.y, 1.0f);
        EXPECT_GT(s->width, s->height) << "drawn side-on";
    }
    // A fixed number, so a weapon class that gains or loses its sprite fails here even if
    // everything else fits.
    EXPECT_EQ(held, 15);  // pistol to melee; barrels, grenades and armour are not held
    EXPECT_TRUE(WeaponArt::HasSprite(WeaponType::FlameWeapon));
    EXPECT_FALSE(WeaponArt::HasSprite(WeaponType::HandGrenade));
}

TEST_F(GameArtTest, TeamsDifferInColourAndHeadAndHelmetShareTheNeckPivot) {
    // Sums red and blue weighted by alpha, so transparent pixels add nothing. The sums are not
    // divided, because they are only compared with each other within one sprite.
    auto average = [](const Sprite& s) {
        float r = 0, b = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                std::uint8_t px[4];
                Sprites::ReadPixel(s, x, y, px);
                r += px[0] * px[3];
                b += px[2] * px[3];
            }
        return std::pair{r, b};
    };
    const auto [allyR, allyB] = average(*Sprites::Get(SoldierArt::PartName(UnitTeam::Ally, "Torso")));
    const auto [enemyR, enemyB] = average(*Sprites::Get(SoldierArt::PartName(UnitTeam::Enemy, "Torso")));
    EXPECT_GT(allyB, allyR) << "allies are blue";
    EXPECT_GT(enemyR, enemyB) << "enemies are red";
    for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy}) {
        const Sprite* head = Sprites::Get(SoldierArt::PartName(team, "Head"));
        const Sprite* helmet = Sprites::Get(SoldierArt::PartName(team, "Helmet"));
        // With equal pivot and equal size, a helmet placed at the head's position covers it
        // without an offset of its own.
        EXPECT_EQ(head->pivot, helmet->pivot);
        EXPECT_EQ(head->WorldSize(), helmet->WorldSize());
    }
}

TEST_F(GameArtTest, GeneratingAgainReplacesWithoutGrowingTheRegistry) {
    const std::size_t count = Sprites::Count();
    // The address is kept on purpose: generating again must refill the same Sprite object, so that
    // pointers obtained earlier stay usable.
    const Sprite* crate = Sprites::Get("Prop/Crate");
    EXPECT_TRUE(GameArt::IsGenerated());
    GameArt::EnsureGenerated();  // nothing to do
    GameArt::Generate();
    EXPECT_EQ(Sprites::Count(), count);
    EXPECT_EQ(Sprites::Get("Prop/Crate"), crate);
    // The claymore has no sprite, and the empty name says so, which is why it is missing from the
    // expected names.
    EXPECT_EQ(IconArt::GrenadeSprite(Equipment::Grenade_Claymore), "");
}

// The game's whole art, read from the cache file, is the art as drawn: pixel
// for pixel, with the same sizes and pivots. The cache lives in a folder of
// the test's own.
TEST(GameArtCacheTest, CachedArtEqualsFreshlyDrawnArtPixelForPixel) {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tarvex-gameart-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    struct Picture {
        int w, h;
        Engine::Vector2 pivot;
        float ppu;
        std::vector<std::uint8_t> rgba;
        // Compares every member exactly, floats included, because the cache must return the values
        // and not just something close to them.
        bool operator==(const Picture&) const = default;
    };
    // Copies the pixels out of the registry. The result must outlive the Sprites::Clear calls that
    // follow, which a map of sprite pointers would not.
    auto everything = [] {
        std::map<std::string, Picture> all;
        for (const std::string& name : Sprites::Names()) {
            const Sprite* s = Sprites::Get(name);
            Picture p{s->width, s->height, s->pivot, s->pixelsPerUnit, {}};
            EXPECT_TRUE(Sprites::ReadPixels(*s, p.rgba)) << name;
            all[name] = std::move(p);
        }
        return all;
    };
    // Drawn here, one job after another, with no cache at all.
    Sprites::Clear();
    GameArt::Generate();
    const auto drawn = everything();
    // A first start: drawn on workers and kept.
    Sprites::Clear();
    GameArt::UseCache(folder);
    // The folder is new and empty, so there is nothing to read yet.
    EXPECT_FALSE(Sprites::CacheWasUsed());
    // Waits for the workers. Before this the cache file and some of the pictures may not be
    // complete.
    Sprites::FinishBuilding();
    ASSERT_TRUE(std::filesystem::exists(GameArt::CacheFile(folder)));
    EXPECT_EQ(everything(), drawn) << "drawn on workers";
    // A returning start: read from the file.
    Sprites::Clear();
    GameArt::UseCache(folder);
    // Without this check the comparison below would also pass if the art had simply been drawn
    // again.
    EXPECT_TRUE(Sprites::CacheWasUsed());
    const auto cached = everything();
    ASSERT_EQ(cached.size(), drawn.size());
    // Compared one by one, so that a failure names the sprite. The equal size checked above rules
    // out extra entries in the cached set.
    for (const auto& [name, picture] : drawn) {
        auto it = cached.find(name);
        ASSERT_NE(it, cached.end()) << name;
        EXPECT_TRUE(it->second == picture) << name << " differs when read from the cache";
    }
    Sprites::Clear();
    std::filesystem::remove_all(folder);
}
