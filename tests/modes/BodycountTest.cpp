#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "app/settings/GameSettingManager.h"
#include "battle/BattleTestSupport.h"
#include "battle/CharacterUI.h"
#include "battle/Net.h"
#include "modes/ArenaBattleTest.h"
#include "battle/InGameManager.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameUnitManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "battle/InGameUIManager.h"
#include "battle/ScriptedPlayer.h"
#include "profile/PlayerDataManager.h"
#include "characters/PlayerController.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "battle/BattleLaunch.h"
#include "modes/arena/Bodycount.h"
#include "battle/Scenery.h"
#include "battle/ItemBase.h"
#include "battle/ItemBox.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/HumanoidCharacterController.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::Bodycount;
using Tarvex::Difficulty;
using Tarvex::GameLength;

struct KillTotalCase {
    Difficulty difficulty;
    GameLength length;
    int total;
};

TEST(BodycountTable, KillTotalsFollowTheDifficultyThenTheLengthEachTruncated) {
    const KillTotalCase cases[] = {
        {Difficulty::Normal, GameLength::Standard, 230},   {Difficulty::Easy, GameLength::Standard, 161},
        {Difficulty::Hard, GameLength::Standard, 299},     {Difficulty::Extreme, GameLength::Standard, 402},
        {Difficulty::Nightmare, GameLength::Standard, 460}, {Difficulty::Nightmare, GameLength::VeryLong, 920},
        {Difficulty::Normal, GameLength::VeryShort, 57},   {Difficulty::Normal, GameLength::Infinite, 230},
    };
    const auto phases = Bodycount::BodycountPhases();
    for (const KillTotalCase& c : cases)
        EXPECT_EQ(Tarvex::ArenaModeBase::SumKillTotal(phases, c.difficulty, c.length), c.total)
            << Engine::EnumToString(c.difficulty) << " " << Engine::EnumToString(c.length);
}

TEST(BodycountTable, SixPhasesAndNineSpecialUnitsInTheirDrawOrder) {
    const auto phases = Bodycount::BodycountPhases();
    ASSERT_EQ(phases.size(), 6u);
    const int counts[] = {20, 20, 30, 40, 60, 60};
    const int caps[] = {10, 10, 20, 30, 30, 30};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(phases[i].spawnCount, counts[i]);
        EXPECT_EQ(phases[i].maxSpawn, caps[i]);
        EXPECT_EQ(phases[i].enemyHP, 100);
        EXPECT_EQ(phases[i].initialDelay, 1);
    }
    const auto units = Bodycount::BodycountSpecialUnits();
    ASSERT_EQ(units.size(), 9u);
    EXPECT_EQ(units.front().Name, "Recon");
    EXPECT_EQ(units.back().Name, "Sniper");
    EXPECT_EQ(units.back().SpawnPhase, 1);
    EXPECT_EQ(units[6].HP, 450);
}

TEST(BodycountTable, TheRankAndFileShowSeveralLooksEvenWithOneKindOfGun) {
    // The first phase hands out two pistols; the units come out in turn.
    const auto first = Bodycount::BodycountPhases().front();
    using Tarvex::WeaponType;
    for (WeaponType type : {WeaponType::Pistol, WeaponType::SMG, WeaponType::AssaultRifle, WeaponType::Shotgun,
                            WeaponType::LMG, WeaponType::DMR, WeaponType::RocketLauncher}) {
        std::set<std::pair<std::string, int>> looks;
        for (int turn = 0; turn < 8; ++turn) {
            const Tarvex::Equipment gun = first.weapons[static_cast<std::size_t>(turn) % first.weapons.size()];
            const auto look = Tarvex::GameModeBase::InfantryLookFor(type, gun, turn);
            looks.insert({Engine::Json(look.tint).dump(), static_cast<int>(look.headGear)});
        }
        EXPECT_GE(looks.size(), 3u) << Engine::EnumName(type);
    }
}

TEST(BodycountTable, TheBattleReportIsOneJsonLine) {
    using Tarvex::BattleReport;
    struct Case {
        BattleReport report;
        const char* line;
    };
    const Case cases[] = {
        {{Tarvex::GameMode::Bodycount, "clear", "", 42, 1234, 60, 30, 181.54, 5445, 11, true, {}},
         R"({"mode":"Bodycount","outcome":"clear","kills":42,"score":1234,"extraCash":60,"extraEXP":30,)"
         R"("playSeconds":181.5,"frames":5445,"seed":11})"},
        {{Tarvex::GameMode::GunGame, "fail", "PlayerDead", 1, 20, 0, 0, 12.0, 360, 7, true, {}},
         R"({"mode":"GunGame","outcome":"fail","failure":"PlayerDead","kills":1,"score":20,"extraCash":0,)"
         R"("extraEXP":0,"playSeconds":12.0,"frames":360,"seed":7})"},
        {{Tarvex::GameMode::Onslaught, "unfinished", "", 3, 40, 0, 0, 5.0, 150, 1, false, {}},
         R"({"mode":"Onslaught","outcome":"unfinished","kills":3,"score":40,"extraCash":0,"extraEXP":0,)"
         R"("playSeconds":5.0,"frames":150,"seed":1,"saved":false})"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tarvex::BattleReportLine(c.report), c.line);
}

class BodycountBattle : public ArenaTest::ArenaBattle {
protected:
    Bodycount* Load() { return ArenaBattle::Load<Bodycount>(Tarvex::GameMode::Bodycount); }
};

TEST_F(BodycountBattle, TheSceneHasDoorsOnBothSidesInTheSweepOrderAndTwoPlayerPoints) {
    Bodycount* mode = Load();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->m_PlayerSpawnPoints.size(), 2u);
    auto* units = Tarvex::InGameUnitManager::Instance();
    ASSERT_NE(units, nullptr);
    ASSERT_GE(units->m_SpawnPoints.size(), 4u);
    bool left = false, right = false;
    for (Engine::Transform* point : units->m_SpawnPoints) {
        EXPECT_NE(point->GetGameObject().GetComponentInChildren<Tarvex::EnemySpawnDoor>(), nullptr);
        (point->Position().x < 0 ? left : right) = true;
    }
    EXPECT_TRUE(left && right);
    // Consecutive points of a sweep lie on opposite sides.
    EXPECT_LT(units->m_SpawnPoints[0]->Position().x * units->m_SpawnPoints[1]->Position().x, 0);
}

TEST_F(BodycountBattle, DoorGlowCallsOutsideTheScenesPointsOrDelaysAreRefused) {
    Bodycount* mode = Load();
    ASSERT_NE(mode, nullptr);
    auto* units = Tarvex::InGameUnitManager::Instance();
    const int points = static_cast<int>(units->m_SpawnPoints.size());
    struct Case {
        int index;
        float delay;
        bool accepted;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{0, 1, true},       {points - 1, 10, true}, {1, 0, true},  {-1, 1, false},
                          {points, 1, false}, {0, nan, false},        {0, inf, false}, {0, -0.5f, false},
                          {0, 10.5f, false}};
    for (const Case& c : cases) {
        for (Engine::Transform* p : units->m_SpawnPoints)
            p->GetGameObject().GetComponentInChildren<Tarvex::EnemySpawnDoor>()->HideRedGlow();
        auto glows = [](Engine::Transform* p) {
            auto* door = p->GetGameObject().GetComponentInChildren<Tarvex::EnemySpawnDoor>();
            return door->m_RedGlow && door->m_RedGlow->ActiveSelf();
        };
        mode->ShowSpawnDoorGlow(c.index, c.delay);
        bool glowing = false;
        for (Engine::Transform* p : units->m_SpawnPoints)
            glowing = glowing || glows(p);
        EXPECT_EQ(glowing, c.accepted) << c.index << " " << c.delay;
    }
}

TEST_F(BodycountBattle, TheScriptedPlayerWinsEasyVeryShortSuperFastThroughTheInput) {
    // One fixed seed, so every run plays the same battle.
    Engine::Random::Seed(7);
    Toughen();
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load();
    ASSERT_TRUE(mode);
    // The field's cover is there to be used: the soldier ducks behind it.
    AddScriptedPlayer()->m_TakeCover = true;
    const ArenaTest::Outcome o = Play(mode, 400);
    ExpectResult(o, Tarvex::GameMode::Bodycount, true);
    EXPECT_EQ(o.totalToClear, 38);  // 3, 3, 5, 7, 10, 10
    EXPECT_EQ(o.kills, 38);
    EXPECT_EQ(o.phase, 5);
}

// On Normal with the fresh profile's own kit, the scripted player fights
// riflemen its gun outreaches from outside the distance where they stop to
// fire: of the moments such a rifleman is near, it stands in the reach of
// one in well under a third (walking up to its target regardless of the
// others, it stood there in about half).
TEST_F(BodycountBattle, TheScriptedPlayerWinsNormalFromOutsideTheRiflemensReach) {
    Engine::Random::Seed(7);
    Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
    Tarvex::GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::Normal;
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load();
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    int closeBy = 0, inReach = 0;
    const std::function<void(Tarvex::GameModeBase&)> look = [&](Tarvex::GameModeBase&) {
        const Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
        const Tarvex::WeaponBase* weapon = soldier ? soldier->CurrentWeapon() : nullptr;
        if (!weapon || weapon->Reloading() || soldier->Dead()) return;
        const Engine::Vector3 me = soldier->GetTransform().Position();
        std::vector<std::pair<float, float>> near;  // distance and reach of the enemies on its level
        for (auto* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::HumanoidAIController>()) {
            const Tarvex::Health* h = u->GetGameObject().GetComponent<Tarvex::Health>();
            const Engine::Vector3 p = u->GetTransform().Position();
            if (u->UnitTeam() != Tarvex::UnitTeam::Enemy || !h || h->Dead() || std::fabs(p.y - me.y) > 2.5f) continue;
            near.emplace_back(std::fabs(p.x - me.x), u->ActualAttackDistance());
        }
        const float fire = std::min(13.0f, weapon->GetRange() - 0.3f);
        bool close = false, inside = false;
        for (const auto& [d, reach] : near) {
            if (reach + 1.5f >= fire) continue;  // not outreached
            close = close || d < reach + 3;
            inside = inside || d < reach;
        }
        if (!close) return;
        ++closeBy;
        if (inside) ++inReach;
    };
    const ArenaTest::Outcome o = Play(mode, 600, look);
    ExpectResult(o, Tarvex::GameMode::Bodycount, true);
    ASSERT_GT(closeBy, 300);
    EXPECT_LT(3 * inReach, closeBy) << inReach << " of " << closeBy;
}

TEST_F(BodycountBattle, TheScriptedPlayerDiesAfterAKillAndTheBattleEndsInTheResult) {
    Engine::Random::Seed(7);
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load();
    ASSERT_TRUE(mode);
    const ArenaTest::Outcome o = PlayToLoss(mode, 300);
    ExpectResult(o, Tarvex::GameMode::Bodycount, false);
    EXPECT_GE(o.kills, 1);
    EXPECT_LT(o.kills, o.totalToClear);
}

// The field's cover: the children of the scene's "Cover" object.
std::vector<Engine::Transform*> CoverPieces() {
    std::vector<Engine::Transform*> out;
    if (Engine::GameObject* o = Engine::Runtime::Get().FindObject("Cover"))
        for (Engine::Transform* child : o->GetTransform().Children()) out.push_back(child);
    return out;
}

TEST_F(BodycountBattle, CoverStopsTheEnemiesShotsAtACrouchedSoldierAndLetsEveryWalkerThrough) {
    ASSERT_NE(Load(), nullptr);
    Step(1);
    auto* manager = Tarvex::InGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The enemies' shots as the field alone stops them.
    const std::uint32_t shots = manager->m_EnemyMask & ~Engine::Layers::GetMask({"Player", "Ally"});
    const std::vector<Engine::Transform*> cover = CoverPieces();
    ASSERT_GE(cover.size(), 6u);
    for (Engine::Transform* piece : cover) {
        const Engine::Vector3 at = piece->Position();
        const std::string name = piece->GetGameObject().Name();
        auto* collider = piece->GetGameObject().GetComponent<Engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << name;
        // Nobody walks into it and no falling box lands on it.
        EXPECT_TRUE(collider->IsTrigger()) << name;
        // It stands on the ground.
        const Engine::RaycastHit2D floor =
            Engine::Physics2D::Raycast({at.x, at.y + 0.3f}, {0, -1}, 1.0f, Engine::Layers::GetMask({"Ground"}));
        EXPECT_TRUE(floor && floor.distance < 0.45f) << name;
        // An enemy's shot from either side, from a gun held standing (1.2)
        // or crouched (0.9), or dipping to a crouched soldier's knees, ends in it.
        const std::uint32_t ground = Engine::Layers::GetMask({"Ground"});
        for (float side : {-1.0f, 1.0f}) {
            // Against a wall or a slope nobody shoots from that side.
            if (Engine::Physics2D::Raycast({at.x, at.y + 0.6f}, {side, 0}, 1.6f, ground)) continue;
            for (float height : {0.6f, 0.9f, 1.2f}) {
                const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(
                    {at.x + side * 1.6f, at.y + height}, {-side, 0}, 3.2f, shots);
                EXPECT_TRUE(hit && hit.collider == collider) << name << " from " << side << " at " << height;
            }
        }
    }
}

// With keys and mouse the pick-up, use and unhide prompts stand under the
// soldier's feet, never over the soldier (with touch controls the weapon
// panel takes that band and they stand above it).
TEST_F(BodycountBattle, WithKeysThePromptsStandClearOfTheSoldier) {
    ASSERT_TRUE(Load());
    auto* input = Engine::Runtime::Get().FindObjectOfType<Tarvex::InGameInputManager>();
    auto* ui = Tarvex::InGameUIManager::Instance();
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_TRUE(input && ui && soldier);
    if (!Tarvex::GameSettingManager::Instance()) Engine::CreateObject("Settings")->AddComponent<Tarvex::GameSettingManager>();
    input->SetEmulatePCInput(true);
    ui->UpdateControl();
    Step(30);  // the camera settles on the soldier
    // All three at once (the battle's own frames hide one that has nothing to offer).
    ui->ShowSwitchWeaponButton("MP5");
    ui->ShowInteractButton("Use");
    ui->ShowUnhideButton();
    Engine::UI::Canvas::ForceUpdateCanvases();
    const Engine::Gfx::Camera* camera = Engine::Gfx::Camera::Current();
    ASSERT_NE(camera, nullptr);
    // The soldier on the screen (y down), feet to helmet, a body wide.
    const Engine::Vector3 feet = soldier->GetTransform().Position();
    const Engine::Vector2 low = camera->WorldToScreen(feet + Engine::Vector3{-0.5f, 0, 0});
    const Engine::Vector2 high = camera->WorldToScreen(feet + Engine::Vector3{0.5f, 1.9f, 0});
    // The canvas measures up from its bottom edge.
    const Engine::UI::Rect body{low.x, Engine::UI::Canvas::Height - low.y, high.x - low.x, low.y - high.y};
    ASSERT_GT(body.w, 0);
    ASSERT_GT(body.h, 0);
    for (Engine::GameObject* prompt : {ui->m_SwitchWeaponButton, ui->m_InteractButton, ui->m_UnhideButton}) {
        ASSERT_TRUE(prompt && prompt->ActiveInHierarchy());
        const Engine::UI::Rect both = body.Intersect(prompt->GetComponent<Engine::UI::RectTransform>()->WorldRect());
        EXPECT_FALSE(both.w > 0 && both.h > 0) << prompt->Name() << " covers the soldier by " << both.w << " x " << both.h;
    }
}

TEST_F(BodycountBattle, EveryEnemyComesWithinReachAndEveryBoxLandsOnTheGroundWhileCoverIsInView) {
    Engine::Random::Seed(7);
    Toughen();
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load();
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    const std::vector<Engine::Transform*> cover = CoverPieces();
    ASSERT_FALSE(cover.empty());

    // An enemy makes headway while it walks on or stands within its attack
    // range of the soldier; a stretch without either is time stuck.
    struct Track {
        Engine::Vector3 mark;
        float since = 0;
    };
    std::map<const Engine::GameObject*, Track> enemies;
    float clock = 0, worstStuck = 0, nextViewCheck = 0, worstCoverGap = 0;
    int boxesLanded = 0, viewChecks = 0;
    std::string stuckAt, strayBox;
    std::set<const Engine::GameObject*> landed;
    std::map<const Engine::GameObject*, std::pair<Engine::Vector3, float>> resting;
    const ArenaTest::Outcome o = Play(mode, 400, [&](Tarvex::ArenaModeBase&) {
        clock += 1.0f / 30.0f;
        Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
        auto* units = Tarvex::InGameUnitManager::Instance();
        if (!soldier || !units) return;
        const Engine::Vector3 me = soldier->GetTransform().Position();
        std::set<const Engine::GameObject*> alive;
        bool fighting = false;
        for (Tarvex::BaseCharacterController* unit : units->SpawnedEnemies()) {
            auto* ai = unit->GetGameObject().GetComponent<Tarvex::HumanoidCharacterController>();
            const Tarvex::Health* health = unit->Health();
            if (!ai || !health || health->Dead() || !unit->GetGameObject().ActiveInHierarchy()) continue;
            const Engine::GameObject* key = &unit->GetGameObject();
            alive.insert(key);
            const Engine::Vector3 p = unit->GetTransform().Position();
            auto [it, fresh] = enemies.try_emplace(key, Track{p, clock});
            Track& t = it->second;
            const float d = Engine::Vector2::Distance({p.x, p.y}, {me.x, me.y});
            // Within the scripted player's firing distance.
            fighting = fighting || std::fabs(p.x - me.x) < 13;
            if (d <= ai->ActualAttackDistance() + 0.5f || Engine::Vector3::Distance(p, t.mark) >= 1.0f) {
                t.mark = p;
                t.since = clock;
            } else if (clock - t.since > worstStuck) {
                worstStuck = clock - t.since;
                stuckAt = std::to_string(p.x) + ", " + std::to_string(p.y);
            }
        }
        // A unit that died (or went back to its pool) starts afresh next life.
        for (auto it = enemies.begin(); it != enemies.end();)
            it = alive.count(it->first) ? std::next(it) : enemies.erase(it);

        // Supply boxes come to rest on the ground chain itself, never on a
        // ledge or a prop the soldier could not walk onto.
        auto checkBox = [&](Engine::GameObject& box) {
            if (!box.ActiveInHierarchy()) {
                // Opened or taken: its pooled object may fall again.
                landed.erase(&box);
                resting.erase(&box);
                return;
            }
            if (landed.count(&box)) return;
            auto* body = box.GetComponent<Engine::Rigidbody2D>();
            const Engine::Vector3 p = box.GetTransform().Position();
            // At rest: half a second without moving.
            auto [it, fresh] = resting.try_emplace(&box, std::pair{p, clock});
            if (!body || Engine::Vector3::Distance(p, it->second.first) > 0.02f) it->second = {p, clock};
            if (fresh || clock - it->second.second < 0.5f) return;
            landed.insert(&box);
            ++boxesLanded;
            // What holds it up, below whatever else has fallen there (weapons
            // and boxes pile up where many enemies fell): the first fixed
            // solid of the scene under it.
            std::vector<Engine::RaycastHit2D> below =
                Engine::Physics2D::RaycastAll({p.x, p.y + 0.1f}, {0, -1}, 40.0f, Engine::Physics2D::AllLayers);
            std::stable_sort(below.begin(), below.end(),
                             [](const Engine::RaycastHit2D& a, const Engine::RaycastHit2D& b) { return a.distance < b.distance; });
            const auto floor = std::find_if(below.begin(), below.end(), [](const Engine::RaycastHit2D& h) {
                return !h.collider->IsTrigger() && !h.rigidbody;
            });
            const std::string on = floor == below.end() ? "nothing" : floor->collider->GetGameObject().Name();
            if (on != "Ground")
                strayBox = box.Name() + " at " + std::to_string(p.x) + ", " + std::to_string(p.y) + " on " + on;
        };
        for (auto* box : Engine::Runtime::Get().FindObjectsOfType<Tarvex::MasterControlledItemBox>())
            checkBox(box->GetGameObject());
        for (auto* box : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemAmmo>()) checkBox(box->GetGameObject());

        // Once a second of fighting: the nearest cover shows on screen.
        Engine::Gfx::Camera* camera = Engine::Gfx::Camera::Current();
        if (fighting && camera && clock >= nextViewCheck) {
            nextViewCheck = clock + 1;
            ++viewChecks;
            float gap = std::numeric_limits<float>::max();
            for (Engine::Transform* piece : cover) gap = std::min(gap, std::fabs(piece->Position().x - me.x));
            // Its near half inside the frame, wherever the soldier stands in it.
            worstCoverGap = std::max(worstCoverGap, gap - (camera->HalfExtents().x - 1.0f));
        }
    });
    // Far enough for the late phases' supply drops.
    EXPECT_GE(o.phase, 4) << Describe(o);
    // A ledge or a pit holds an enemy for good; a jam behind fallen
    // weapons or at a slope's foot clears within seconds.
    EXPECT_LT(worstStuck, 20.0f) << "an enemy stood out of reach at " << stuckAt;
    EXPECT_GT(boxesLanded, 0);
    EXPECT_EQ(strayBox, "");
    EXPECT_GT(viewChecks, 30);
    EXPECT_LE(worstCoverGap, 0.0f);
}

}  // namespace

// The soldier's reload shows a bar over its head that fills from its left
// end over the weapon's reload time, and goes when the reload ends.
TEST_F(BodycountBattle, TheSoldiersReloadFillsTheBarOverItsHeadFromTheLeft) {
    ASSERT_NE(Load(), nullptr);
    Step(30);
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_TRUE(soldier && soldier->CurrentWeapon() && soldier->CharacterUI());
    Engine::Transform* bar = soldier->GetTransform().Find("CharacterUI/Canvas/ReloadBar");
    Engine::Transform* fill = soldier->GetTransform().Find("CharacterUI/Canvas/ReloadBar/Fill");
    ASSERT_TRUE(bar && fill);
    EXPECT_FALSE(bar->GetGameObject().ActiveInHierarchy());
    Tarvex::WeaponBase* weapon = soldier->CurrentWeapon();
    weapon->SetCurrentAmmoInClip(1);
    weapon->Reload();
    const float reload = weapon->GetReloadTime();
    const auto* shape = fill->GetGameObject().GetComponent<Engine::Gfx::ShapeRenderer>();
    ASSERT_NE(shape, nullptr);
    const float left = bar->Position().x - shape->m_Size.x / 2;
    const float frame = 1.0f / 60.0f;
    float shown = 0;
    for (const float share : {0.25f, 0.75f}) {
        Step(static_cast<int>(std::lround((share - shown) * reload / frame)), frame);
        shown = share;
        EXPECT_TRUE(bar->GetGameObject().ActiveInHierarchy()) << share;
        EXPECT_NEAR(fill->LocalScale().x, share, 0.05f) << share;
        // The filled part starts at the bar's left end, whatever way the soldier faces.
        EXPECT_NEAR(fill->Position().x - fill->LocalScale().x * shape->m_Size.x / 2, left, 0.01f) << share;
    }
    Step(static_cast<int>(std::lround((1 - shown) * reload / frame)) + 5, frame);
    EXPECT_FALSE(bar->GetGameObject().ActiveInHierarchy());

    // Loaded round by round, the bar starts again with each round and the
    // ammunition text counts the rounds in as they go.
    weapon->m_WeaponReloadType = Tarvex::WeaponReloadType::Insert;
    weapon->SetCurrentAmmoInClip(1);
    weapon->Reload();
    Step(static_cast<int>(std::lround(2.5f * reload / frame)), frame);
    EXPECT_TRUE(bar->GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(fill->LocalScale().x, 0.5f, 0.1f);
    EXPECT_EQ(soldier->CharacterUI()->AmmoText().rfind("3 / ", 0), 0u) << soldier->CharacterUI()->AmmoText();
}

// An enemy soldier's reload shows the same bar over its head.
TEST_F(BodycountBattle, AnEnemysReloadShowsTheBarOverItsHeadToo) {
    ASSERT_NE(Load(), nullptr);
    Step(30);
    Engine::GameObject* unit = Tarvex::Net::Instantiate("Enemy", {6, 1, 0}, Engine::Quaternion::Identity());
    ASSERT_TRUE(unit);
    auto* enemy = unit->GetComponent<Tarvex::HumanoidAIController>();
    ASSERT_NE(enemy, nullptr);
    Tarvex::WeaponBase* weapon = enemy->GenerateWeapon(Tarvex::Equipment::Weapon_AK47);
    ASSERT_NE(weapon, nullptr);
    Engine::Transform* bar = unit->GetTransform().Find("CharacterUI/Canvas/ReloadBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetGameObject().ActiveInHierarchy());
    weapon->SetCurrentAmmoInClip(0);
    weapon->Reload();
    Step(3);
    EXPECT_TRUE(bar->GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(bar->Position().y - unit->GetTransform().Position().y, 2.02f, 0.05f);
}
