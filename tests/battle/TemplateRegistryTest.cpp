/*
 * Checks the weapon template registry, the reset of pooled particles, the ability tables and the
 * game's JSON data. The registry and particle tests create their objects in a test runtime. The
 * data tests need no battle: they visit each JSON file under the templates and scenes folders,
 * walk its tree recursively and collect offenders, so that one run reports them together. Each of
 * them also counts what it examined, because a walk that finds nothing would otherwise pass.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/PrefabManager.h"
#include "app/art/EquipmentArt.h"
#include "app/art/GameArt.h"
#include "app/PooledParticle.h"
#include "battle/BattleTestSupport.h"
#include "characters/Health.h"
#include "engine/core/Json.h"
#include "engine/gfx/Sprites.h"
#include "engine/storage/Resources.h"
#include "profile/Ability.h"

using namespace Tarvex;

namespace {

// Every scene and object template of the game's data, parsed, with its file name.
void ForEachSceneAndTemplate(const std::function<void(const Engine::Json&, const std::string&)>& visit) {
    // A missing folder makes the iterator throw, so it cannot pass for an empty one. Visitors get
    // the bare file name, without the subfolder.
    for (const char* folder : {"templates", "scenes"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::Resources::AssetDir() / folder))
            if (entry.path().extension() == ".json") {
                std::ifstream in(entry.path());
                visit(Engine::Json::parse(in), entry.path().filename().string());
            }
}

class RegistryTest : public BattleTestSupport::BattleTest {};

TEST_F(RegistryTest, WeaponTemplatesByValue) {
    auto* prefabs = Engine::CreateObject("Prefabs")->AddComponent<PrefabManager>();
    // Most of these names are the enum name without its underscore, but the Python's also loses
    // "Colt", so the field name cannot simply be derived from the enum.
    EXPECT_EQ(PrefabManager::FieldName(Equipment::Weapon_ColtPython), "m_WeaponPython");
    EXPECT_EQ(PrefabManager::FieldName(Equipment::Weapon_Glock17), "m_WeaponGlock17");
    EXPECT_EQ(PrefabManager::FieldName(Equipment::WeaponGadget_UnderBarrelShotgun), "m_WeaponGadgetUnderBarrelShotgun");
    EXPECT_EQ(prefabs->GetWeaponByEquipment(Equipment::Weapon_Technical), "weapons/WeaponTechnical");
    // ReadWeaponName drops the folder from the template path, leaving the bare template name.
    EXPECT_EQ(PrefabManager::ReadWeaponName(prefabs->GetWeaponByEquipment(Equipment::Weapon_Spas12)), "WeaponSPAS12");
    // Three kinds of misfit: a piece of armour, no equipment at all, and a gadget that has no
    // template of its own.
    for (Equipment bad : {Equipment::Armor_Helmet, Equipment::None, Equipment::WeaponGadget_HologramSight}) {
        try {
            prefabs->GetWeaponByEquipment(bad);
            // Reached only when nothing was thrown. It records the failure without ending the
            // test, so the other values are still tried.
            ADD_FAILURE() << Engine::EnumName(bad);
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid Equipment or Not valid Weapon: " + std::string(Engine::EnumName(bad)));
        }
    }
    int count = 0;
    for (Equipment e : Engine::AllEnumValues<Equipment>()) count += PrefabManager::HasWeaponTemplate(e) ? 1 : 0;
    // Pins the number of equipment values with a template; adding or removing a weapon template
    // means changing it here.
    EXPECT_EQ(count, 313);
}

TEST_F(RegistryTest, ASecondRegistryRemovesItself) {
    auto* first = Engine::CreateObject("First")->AddComponent<PrefabManager>();
    Engine::CreateObject("Second")->AddComponent<PrefabManager>();
    // The second registry is gone only after a step. The first must still be the instance, and the
    // removal must not clear the loaded mark the two share by name.
    Step(1);
    EXPECT_EQ(PrefabManager::Instance(), first);
    EXPECT_EQ(Engine::Runtime::Get().FindObject("Second"), nullptr);
    EXPECT_TRUE(DependencyController::IsLoaded("PrefabManager"));
}

TEST_F(RegistryTest, PooledParticleComesBackAtNormalSize) {
    auto* p = Engine::CreateObject("fx")->AddComponent<PooledParticle>();
    // Taken as a baseline because creation may already have counted a restart.
    const int before = p->Restarts();
    p->GetTransform().SetLocalScale({2, 2, 2});
    // Switching off and on again stands for a trip through the pool: the doubled scale must be
    // back at 1 and the effect restarted exactly once.
    p->GetGameObject().SetActive(false);
    p->GetGameObject().SetActive(true);
    EXPECT_EQ(p->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(p->Restarts(), before + 1);
}

// Only flesh bleeds: every template or scene object whose health is an
// obstacle's or a vehicle's (a crate, a wall, sandbags, a barrel, a tank, the
// range's iron box) throws sparks where it is hit.
TEST(TemplateData, ObstaclesAndVehiclesThrowSparksNotBlood) {
    std::vector<std::string> bleeding;
    int checked = 0;
    // A std::function, since the lambda calls itself by name through the reference it captures.
    // The second argument grows into a path for the message, such as file.json/Crate/Lid, with
    // unnamed nodes adding nothing.
    const std::function<void(const Engine::Json&, const std::string&)> walk = [&](const Engine::Json& node,
                                                                             const std::string& where) {
        if (node.is_array()) {
            for (const auto& child : node) walk(child, where);
            return;
        }
        if (!node.is_object()) return;
        const std::string here = node.contains("name") && node["name"].is_string()
                                     ? where + "/" + node["name"].get<std::string>()
                                     : where;
        const auto type = node.find("type");
        // Only a Health component with a fields block is judged; one without overrides is passed
        // over.
        if (type != node.end() && type->is_string() && *type == "Health" && node.contains("fields")) {
            const auto& f = node["fields"];
            // A field that is absent reads as 0 here, for the health type and the blood type
            // alike.
            if (f.value("m_HealthType", 0) != static_cast<int>(HealthType::Organic)) {
                ++checked;
                if (f.value("m_BloodType", 0) != static_cast<int>(BloodType::Spark)) bleeding.push_back(here);
            }
        }
        // Goes into every value, matched or not, so components and child objects are found at any
        // depth.
        for (const auto& [key, value] : node.items()) walk(value, here);
    };
    ForEachSceneAndTemplate([&](const Engine::Json& data, const std::string& file) { walk(data, file); });
    EXPECT_GT(checked, 15);
    // The message after << is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(bleeding.empty()) << bleeding.size() << " bleed, the first " << bleeding.front();
}

TEST(TemplateData, EveryPictureTheDataNamesIsDrawn) {
    // Emptied first so that a picture left by an earlier test cannot hide one the generators fail
    // to draw.
    Engine::Gfx::Sprites::Clear();
    Art::GameArt::Generate();
    Art::EquipmentArt::Generate({});  // the shop's and the catalogue's common pictures
    std::set<std::string> missing;
    int named = 0;
    const std::function<void(const Engine::Json&, const std::string&)> walk = [&](const Engine::Json& node,
                                                                             const std::string& file) {
        if (node.is_array()) {
            for (const auto& child : node) walk(child, file);
            return;
        }
        if (!node.is_object()) return;
        for (const auto& [key, value] : node.items()) {
            // An empty name means no picture and is not counted. A set collects the misses, so a
            // picture used many times in one file is reported once.
            if (key == "m_Sprite" && value.is_string() && !value.get<std::string>().empty()) {
                ++named;
                if (!Engine::Gfx::Sprites::Has(value.get<std::string>())) missing.insert(file + ": " + value.get<std::string>());
            }
            walk(value, file);
        }
    };
    ForEachSceneAndTemplate(walk);
    // Safe for the results, as the lookups were all made during the walk; it keeps the generated
    // pictures from reaching later tests.
    Engine::Gfx::Sprites::Clear();
    EXPECT_GT(named, 100);
    for (const std::string& m : missing) ADD_FAILURE() << m << " is not drawn";
}

TEST(AbilityCatalogue, ModesOfferTheirAbilitiesInOrder) {
    struct Case {
        GameMode mode;
        std::size_t count;
        bool delayed;
    };
    // Each mode with the size of its table and whether it offers DelayedResponse. The size alone
    // would not tell: a table of 7 has it while those of 8 and 9 do not.
    const Case cases[] = {{GameMode::Tutorial, 10, true},       {GameMode::ShootingRange, 10, true},
                          {GameMode::Bodycount, 9, false},      {GameMode::ZombieInvasion, 8, false},
                          {GameMode::BaseInfiltration, 7, true}, {GameMode::Stronghold, 6, false}};
    for (const Case& c : cases) {
        const auto table = Ability::CreateAbilityTable(c.mode);
        EXPECT_EQ(table.size(), c.count) << Engine::EnumName(c.mode);
        bool hasDelayed = false;
        for (auto& [type, group] : table) hasDelayed |= type == AbilityType::DelayedResponse;
        EXPECT_EQ(hasDelayed, c.delayed) << Engine::EnumName(c.mode);
    }
    // The table is an ordered sequence, and the order is part of what is checked: ExtraAmmo first
    // at a cost of 10, DelayedResponse seventh, Veteran last at 200.
    const auto all = Ability::CreateAbilityTable(GameMode::Tutorial);
    EXPECT_EQ(all.front().first, AbilityType::ExtraAmmo);
    EXPECT_EQ(all.front().second.Cost, 10);
    EXPECT_EQ(all.back().first, AbilityType::Veteran);
    EXPECT_EQ(all.back().second.Cost, 200);
    EXPECT_EQ(all[6].first, AbilityType::DelayedResponse);
    EXPECT_EQ(Ability::FillPlaceholder("+{0}% ammo", "50"), "+50% ammo");
    // A text without the placeholder comes back unchanged; the value is not appended.
    EXPECT_EQ(Ability::FillPlaceholder("no value", "50"), "no value");
}

}  // namespace
