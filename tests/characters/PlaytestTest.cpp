// Five riflemen against a fresh profile's soldier in its default loadout
// (and a seasoned one), played by the scripted player at two difficulties
// and with two ways of fighting, stepped in simulated time.
#include "SourceDir.h"
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/GlobalData.h"
#include "battle/InGameInputManager.h"
#include "battle/ScriptedPlayer.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "characters/UnitSpawnList.h"
#include "modes/ArenaBattleTest.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Camera.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"

using namespace Tarvex;

namespace {

struct Fight {
    bool cleared = false;
    bool soldierDied = false;
    float seconds = 0;  // until the last rifleman fell (or the soldier did)
    float health = 0, maxHealth = 0, armor = 0;
    int rounds = 0;        // the soldier fired
    bool rescued = false;  // the once-a-battle rescue brought it back
};

// The arena battles' fixture (input, sounds, run-long managers), with the
// profile a new player starts with.
class PlaytestTest : public ArenaTest::ArenaBattle {
protected:
    void SetUp() override {
        ArenaBattle::SetUp();
        std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/tests/scenes/Playtest.json");
        ASSERT_TRUE(file.good());
        std::stringstream text;
        text << file.rdbuf();
        m_Scene = Engine::Json::parse(text.str());
        Engine::SceneManager::Register("Playtest", m_Scene);
        BattleTestSupport::RegisterRunManagers();
        // A fresh profile: the drill takes its first perk and default loadout.
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
        GlobalData::ActivePerk = nullptr;
    }

    // A seasoned soldier is the arena tests' toughest one (a juggernaut of
    // the top level with a machine gun, a shotgun and extra ammunition).
    Fight Play(Difficulty difficulty, bool cover, bool leaps, bool seasoned, float limit = 120) {
        GlobalData::Difficulty = difficulty;
        if (seasoned) Toughen();
        Engine::Random::Seed(7);
        Fight out;
        if (!Engine::SceneManager::LoadSceneNow("Playtest")) {
            ADD_FAILURE() << "the scene did not load";
            return out;
        }
        if (auto* input = Engine::Runtime::Get().FindObjectOfType<InGameInputManager>()) input->SetEmulatePCInput(true);
        ScriptedPlayer* pilot = Engine::Runtime::Get().FindObjectOfType<ScriptedPlayer>();
        UnitSpawnList* list = Engine::Runtime::Get().FindObjectOfType<UnitSpawnList>();
        if (!pilot || !list) {
            ADD_FAILURE() << "no scripted player or unit list in the scene";
            return out;
        }
        pilot->m_TakeCover = cover;
        pilot->m_Leaps = leaps;
        const float dt = 1.0f / 60;
        std::set<WeaponBase*> counted;
        for (float t = 0; t < limit; t += dt) {
            Step(1, dt);
            PlayerController* soldier = PlayerController::Instance();
            if (WeaponBase* weapon = soldier ? soldier->CurrentWeapon() : nullptr; weapon && counted.insert(weapon).second)
                weapon->OnFire().AddListener([&out](WeaponBase&) { ++out.rounds; });
            const Health* health = soldier ? soldier->Health() : nullptr;
            if (health && health->MaxValue() > 0) {
                out.health = health->Value();
                out.maxHealth = health->MaxValue();
                if (const Armor* armor = soldier->Armor()) out.armor = armor->Value();
                out.rescued = soldier->RealityBackupDeviceUsed();
                if (health->Dead()) {
                    out.soldierDied = true;
                    out.seconds = t;
                    break;
                }
            }
            if (list->ClearTime() >= 0) {
                out.cleared = true;
                out.seconds = list->ClearTime();
                break;
            }
        }
        return out;
    }

    Engine::Json m_Scene;
};

// Scaled up for Nightmare, a rifleman fires from 9.75 and a machine gun car
// from no farther than the edge of the view, though its own reach is more.
TEST_F(PlaytestTest, EveryEnemyFiresFromOnScreen) {
    for (Engine::Json& object : m_Scene["objects"])
        if (object["name"] == "Units")
            object["components"][0]["fields"]["m_Units"] = Engine::Json::parse(R"([
                {"unit": "Enemy", "position": [18, 0.1, 0], "delay": 0},
                {"unit": "EnemyHMGV", "position": [22, 0.1, 0], "delay": 0}])");
    Engine::SceneManager::Register("Playtest", m_Scene);
    GlobalData::Difficulty = Difficulty::Nightmare;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Playtest"));
    UnitSpawnList* list = Engine::Runtime::Get().FindObjectOfType<UnitSpawnList>();
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 120 && list->Spawned() < 2; ++i) Step(1);
    ASSERT_EQ(list->Spawned(), 2);
    const Engine::Gfx::Camera* camera = Engine::Gfx::Camera::Current();
    ASSERT_NE(camera, nullptr);
    const float view = camera->HalfExtents().x;
    int seen = 0;
    for (BaseCharacterController* unit : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        auto* attacker = dynamic_cast<IAttackable*>(unit);
        if (!attacker || unit->UnitTeam() != UnitTeam::Enemy) continue;
        ++seen;
        EXPECT_LE(attacker->AttackDistance(), view - UnitSpawnList::OnScreenMargin + 1e-4f) << unit->GetGameObject().Name();
        if (unit->GetGameObject().Name() == "Enemy") {
            EXPECT_FLOAT_EQ(attacker->AttackDistance(), 7.5f * 1.3f);
        } else {
            EXPECT_FLOAT_EQ(attacker->AttackDistance(), view - UnitSpawnList::OnScreenMargin);
        }
    }
    EXPECT_EQ(seen, 2);
}

// How each fight should go.
struct Case {
    const char* name;
    Difficulty difficulty;
    bool cover, leaps, seasoned;
    bool cleared;
    float minLost, maxLost;  // share of the soldier's health lost in a won fight
    float minSeconds;        // it holds out at least this long
};

const Case kCases[] = {
    // At Normal the default loadout wins in the open: a soldier that fires
    // from inside its reach, low and holding the trigger, drops the five
    // before their first second in range is up, and may lose nothing.
    {"NormalInTheOpen", Difficulty::Normal, false, true, false, true, 0.0f, 0.9f, 5},
    // At Nightmare the default loadout falls in the open; ducking behind
    // cover it holds out twice as long, but its rounds cannot bring down
    // five riflemen of that toughness.
    {"NightmareInTheOpen", Difficulty::Nightmare, false, false, false, false, 0, 0, 0},
    {"NightmareFromCover", Difficulty::Nightmare, true, true, false, false, 0, 0, 15},
    // A seasoned soldier falls in the open too, or gets through leaping
    // only with the rescue, and wins from cover.
    {"NightmareSeasonedInTheOpen", Difficulty::Nightmare, false, false, true, false, 0, 0, 0},
    {"NightmareSeasonedInTheOpenLeaping", Difficulty::Nightmare, false, true, true, false, 0, 0, 0},
    {"NightmareSeasonedFromCover", Difficulty::Nightmare, true, true, true, true, 0.05f, 0.9f, 20},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PlaytestCase : public PlaytestTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PlaytestCase, FiveRiflemen) {
    const Case& c = GetParam();
    const Fight f = Play(c.difficulty, c.cover, c.leaps, c.seasoned);
    const float lost = f.maxHealth > 0 ? 1 - std::max(f.health, 0.0f) / f.maxHealth : 0;
    std::printf("[playtest] %s: %s after %.1f s, health %.0f/%.0f, armour %.0f, %d rounds fired%s\n", c.name,
                f.cleared ? "cleared" : (f.soldierDied ? "the soldier fell" : "not cleared"), f.seconds,
                std::max(f.health, 0.0f), f.maxHealth, f.armor, f.rounds, f.rescued ? ", rescued once" : "");
    EXPECT_GE(f.seconds, c.minSeconds);
    if (c.cleared) {
        // A fight that is won costs health, without the once-a-battle rescue.
        EXPECT_TRUE(f.cleared);
        EXPECT_FALSE(f.rescued);
        EXPECT_GE(lost, c.minLost);
        EXPECT_LE(lost, c.maxLost);
    } else {
        // A fight that is lost: the soldier falls, or wins only because the
        // rescue brought it back once.
        EXPECT_TRUE(!f.cleared || f.rescued);
    }
}

INSTANTIATE_TEST_SUITE_P(Playtest, PlaytestCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
