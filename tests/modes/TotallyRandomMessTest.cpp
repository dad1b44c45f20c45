#include <gtest/gtest.h>

#include "engine/gfx/SpriteRenderer.h"

#include <cmath>
#include <set>

#include "battle/InGameUIManager.h"
#include "app/i18n/LanguageManager.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TextFit.h"
#include <map>
#include <string>
#include <vector>
#include "battle/ItemBox.h"
#include "battle/InGameManager.h"
#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/UnitInterfaces.h"
#include "weapons/HitVFX.h"
#include "characters/AutoHeal.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "modes/ModeSceneTest.h"
#include "modes/arena/TotallyRandomMess.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::TotallyRandomMess;
using Tarvex::TRMMutation;
using M = Tarvex::TRMMutation;

TEST(TotallyRandomMessTable, DrawsTheHostCouldMakeAreAcceptedAndNoOthers) {
    struct Case {
        int enemy, rule1, rule2;
        bool multiplayer, valid;
    };
    const Case cases[] = {
        {0, 100, 113, false, true},   {9, 106, 106, false, false},  {8, 107, 111, false, false},
        {8, 111, 107, false, false},  {3, 107, 106, false, true},   {10, 100, 101, false, false},
        {-1, 100, 101, false, false}, {1, 99, 101, false, false},   {1, 100, 114, false, false},
        {2, 101, 102, false, true},   {2, 101, 102, true, false},   {2, 102, 103, true, false},
        {2, 102, 104, true, true},    {100, 101, 102, false, false}, {1, 2, 101, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TotallyRandomMess::IsValidDraw(static_cast<M>(c.enemy), static_cast<M>(c.rule1),
                                                 static_cast<M>(c.rule2), c.multiplayer),
                  c.valid)
            << c.enemy << " " << c.rule1 << " " << c.rule2 << " " << c.multiplayer;
}

TEST(TotallyRandomMessTable, EveryFaceHasAnIconAndANameAndUnknownThrows) {
    std::set<std::string> icons;
    for (const auto* list : {&Tarvex::TRM::EnemyMutations(), &Tarvex::TRM::RuleMutations()})
        for (TRMMutation m : *list) icons.insert(Tarvex::TRM::IconSprite(m));
    EXPECT_EQ(icons.size(), 24u);
    EXPECT_EQ(Tarvex::TRM::Key(M::Enemy_BigGameHunters), "EnemyBigGameHunters");
    EXPECT_EQ(Tarvex::TRM::RuleMutationsMP().size(), 12u);
    try {
        Tarvex::TRM::Key(M::Unknown);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid TRMMutation: Unknown");
    }
}

TEST(TotallyRandomMessTable, WaveSizesFollowTheDifficultyAndLength) {
    const auto table = TotallyRandomMess::CreateUnitSpawnData();
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(Tarvex::GameModeBase::ScaleSpawnCount(table.at(M::Enemy_Skynet).SpawnCount, Tarvex::Difficulty::Easy,
                                                    Tarvex::GameLength::VeryShort),
              1);
    EXPECT_EQ(Tarvex::GameModeBase::ScaleSpawnCount(table.at(M::Enemy_ZombieHorde).SpawnCount,
                                                    Tarvex::Difficulty::Nightmare, Tarvex::GameLength::VeryLong),
              120);
    EXPECT_EQ(table.at(M::Enemy_Zombies).Health, 300);
    EXPECT_EQ(table.at(M::Enemy_ZombieHorde).MoveSpeed, 0.35f);
    EXPECT_EQ(table.at(M::Enemy_Skynet).SpawnKey, "EnemyTerminator");
}

class TotallyRandomMessBattle : public ModeTestSupport::ModeSceneTest {
protected:
    TotallyRandomMess* Load() { return ModeSceneTest::Load<TotallyRandomMess>("TotallyRandomMess", Tarvex::GameMode::TotallyRandomMess); }
    // One draw as the host sends it, stepped until its rule step has run.
    void Draw(TotallyRandomMess& mode, M enemy, M rule1, M rule2) {
        mode.UndoLastWave();
        const int steps = mode.RuleSteps();
        mode.SyncRules(static_cast<std::uint8_t>(enemy), static_cast<std::uint8_t>(rule1), static_cast<std::uint8_t>(rule2));
        for (int i = 0; i < 30 * 20 && mode.RuleSteps() == steps; ++i) Step(1, 1.0f / 30.0f);
        ASSERT_EQ(mode.RuleSteps(), steps + 1);
        EXPECT_FALSE(mode.SlotMachineShown());
    }
    // The mode with its wave loop stopped (the test starts the waves) and a
    // soldier nothing hurts.
    TotallyRandomMess* LoadWithoutWaves() {
        TotallyRandomMess* mode = Load();
        if (!mode) return nullptr;
        mode->StopAllRoutines();
        if (Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance()) soldier->Health()->SetDamageFactor(0);
        return mode;
    }
    // A Normal, Standard battle without its wave loop, the scripted player at the soldier's keys.
    TotallyRandomMess* LoadForThePilot() {
        Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
        Tarvex::GlobalData::GameLength = Tarvex::GameLength::Standard;
        Tarvex::GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::Normal;
        TotallyRandomMess* mode = LoadWithoutWaves();
        if (!mode || !Tarvex::PlayerController::Instance()) return nullptr;
        AddScriptedPlayer();
        return mode;
    }
    static int MegaHeals() {
        auto* soldier = Tarvex::PlayerController::Instance();
        return soldier ? static_cast<int>(soldier->GetGameObject().GetComponents<Tarvex::AutoHeal>().size()) : 0;
    }
};

TEST_F(TotallyRandomMessBattle, TheRulesApplyAndUndoOverTenWavesOnWhateverTheSoldierHolds) {
    // A scene with a gravity of its own.
    Engine::Physics2D::SetGravity({0, -12});
    TotallyRandomMess* mode = Load();
    ASSERT_NE(mode, nullptr);
    // The test draws the waves itself.
    mode->StopAllRoutines();
    auto* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    const float speed = soldier->MoveSpeed();
    struct Own {
        float damage, range;
    };
    auto own = [](Tarvex::WeaponBase* w) { return Own{w->Damage(), w->Range()}; };
    Own current = own(soldier->CurrentWeapon()), alt = own(soldier->AltWeapon());

    // 1. Quad damage and zeroing fire.
    Draw(*mode, M::Enemy_Classic, M::Rule_QuadDamage, M::Rule_ZeroingFire);
    EXPECT_FLOAT_EQ(soldier->CurrentWeapon()->Damage(), current.damage * 4);
    EXPECT_FLOAT_EQ(soldier->AltWeapon()->Damage(), alt.damage * 4);
    EXPECT_FLOAT_EQ(soldier->CurrentWeapon()->Range(), 7.5f);

    // 2. New weapons of the same loadout (as at a respawn), quad damage
    // again: four times their own damage, not sixteen, and the range back.
    mode->ForceSetupWeapons();
    Step(2, 1.0f / 30.0f);
    ASSERT_NE(soldier->CurrentWeapon(), nullptr);
    Draw(*mode, M::Enemy_Soldiers, M::Rule_OnTheMoon, M::Rule_QuadDamage);
    EXPECT_FLOAT_EQ(soldier->CurrentWeapon()->Damage(), current.damage * 4);
    EXPECT_FLOAT_EQ(soldier->AltWeapon()->Damage(), alt.damage * 4);
    EXPECT_FLOAT_EQ(soldier->CurrentWeapon()->Range(), current.range);
    EXPECT_FLOAT_EQ(Engine::Physics2D::Gravity().y, -4);

    // 3. Infinite power and bomberman; gravity back to the scene's own.
    Draw(*mode, M::Enemy_Gangsters, M::Rule_InfinitePower, M::Rule_Bomberman);
    EXPECT_FALSE(soldier->CurrentWeapon()->ConsumeAmmo());
    EXPECT_FALSE(soldier->AltWeapon()->ConsumeAmmo());
    EXPECT_FALSE(soldier->ConsumeGrenade());
    EXPECT_FLOAT_EQ(soldier->CurrentWeapon()->Damage(), current.damage);
    EXPECT_FLOAT_EQ(Engine::Physics2D::Gravity().y, -12);

    // 4. Mega heal and gotta go fast.
    Draw(*mode, M::Enemy_Zombies, M::Rule_MegaHeal, M::Rule_GottaGoFast);
    EXPECT_TRUE(soldier->CurrentWeapon()->ConsumeAmmo());
    EXPECT_TRUE(soldier->ConsumeGrenade());
    EXPECT_FLOAT_EQ(soldier->MoveSpeed(), speed * 10);
    EXPECT_EQ(MegaHeals(), 1);

    // 5. Mega heal again, with bullet time: one regeneration at a time.
    Draw(*mode, M::Enemy_Skynet, M::Rule_Matrix, M::Rule_MegaHeal);
    EXPECT_EQ(MegaHeals(), 1);
    EXPECT_FLOAT_EQ(soldier->MoveSpeed(), speed);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Tarvex::InGameManager::Instance()->WorldTimeScale(), 0.5f);

    // 6. Hyper speed; the mega heal went with the draw.
    Draw(*mode, M::Enemy_HouseCleaners, M::Rule_HyperSpeed, M::Rule_Invisibility);
    EXPECT_EQ(MegaHeals(), 0);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5f);

    // 7. Close air support and raining rockets run on the host.
    Draw(*mode, M::Enemy_Demolitionists, M::Rule_CloseAirSupport, M::Rule_RainingRockets);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_TRUE(mode->CloseAirSupportRunning());
    EXPECT_TRUE(mode->RainingRocketsRunning());

    // 8. The next draw ends them.
    Draw(*mode, M::Enemy_AntiTankSquad, M::Rule_Bombardment, M::Rule_ZeroingFire);
    EXPECT_FALSE(mode->CloseAirSupportRunning());
    EXPECT_FALSE(mode->RainingRocketsRunning());
    EXPECT_FLOAT_EQ(soldier->AltWeapon()->Range(), 7.5f);

    // 9. An allied gunship for the wave; 10. the next draw sends it away.
    // Neither touches the soldier: everything is back at its own values.
    Draw(*mode, M::Enemy_BigGameHunters, M::Rule_AirSupport, M::Rule_Bombardment);
    Engine::Handle<Engine::GameObject> gunship(mode->AllyGunship());
    ASSERT_TRUE(gunship);
    EXPECT_FLOAT_EQ(gunship.Get()->GetComponent<Tarvex::Health>()->MaxValue(), 1000);
    Draw(*mode, M::Enemy_ZombieHorde, M::Rule_Bombardment, M::Rule_OnTheMoon);
    EXPECT_EQ(mode->AllyGunship(), nullptr);
    EXPECT_FLOAT_EQ(soldier->CurrentWeapon()->Damage(), current.damage);
    EXPECT_FLOAT_EQ(soldier->CurrentWeapon()->Range(), current.range);
    EXPECT_FLOAT_EQ(soldier->AltWeapon()->Range(), alt.range);
    EXPECT_TRUE(soldier->AltWeapon()->ConsumeAmmo());
    EXPECT_FLOAT_EQ(soldier->MoveSpeed(), speed);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(Engine::Physics2D::Gravity().y, -4);
    EXPECT_EQ(mode->RuleSteps(), 10);

    // The mode gone, gravity is the scene's own again.
    mode->GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Engine::Physics2D::Gravity().y, -12);
}

TEST_F(TotallyRandomMessBattle, ADrawThatCouldNotComeFromTheHostNeverReachesTheSlotMachine) {
    TotallyRandomMess* mode = Load();
    ASSERT_NE(mode, nullptr);
    mode->StopAllRoutines();
    mode->SyncRules(200, 100, 101);
    mode->SyncRules(1, 106, 106);
    mode->SyncRules(1, 107, 111);
    EXPECT_FALSE(mode->SlotMachineShown());
    EXPECT_EQ(mode->EnemyMutation(), M::Unknown);
    EXPECT_TRUE(Logged("SyncRules: refused"));
    mode->SyncRules(1, 106, 104);
    EXPECT_TRUE(mode->SlotMachineShown());
}

TEST_F(TotallyRandomMessBattle, OnceTheBattleIsDecidedTheSlotMachineChangesNoRule) {
    TotallyRandomMess* mode = Load();
    ASSERT_NE(mode, nullptr);
    mode->StopAllRoutines();
    mode->SyncRules(1, static_cast<std::uint8_t>(M::Rule_HyperSpeed), static_cast<std::uint8_t>(M::Rule_OnTheMoon));
    Step(30, 1.0f / 30.0f);
    mode->MissionFail(0);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.2f);
    Step(60, 1.0f / 30.0f);
    // The failure's slow motion holds; the moon never came.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(Engine::Physics2D::Gravity().y, -9.8f);
    EXPECT_EQ(mode->RuleSteps(), 0);
}

TEST_F(TotallyRandomMessBattle, TheScriptedPlayerWinsTenWavesAndEachClearedWavePaysItsExtras) {
    UseHeavyJuggernautLoadout();
    // One fixed seed: ten draws this loadout wins through.
    Engine::Random::Seed(9);
    Engine::Handle<TotallyRandomMess> mode = Load();
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    int kills = 0, spawned = 0, cleared = 0, steps = 0, wave = -1;
    bool clear = false;
    for (int frame = 0; frame < 30 * 600 && !AtResultOrMenu(); ++frame) {
        if (TotallyRandomMess* m = mode.Get()) {
            kills = m->Kills();
            spawned = m->Spawned();
            cleared = m->ClearedWaves();
            steps = m->RuleSteps();
            wave = m->Wave();
            clear = m->Clear();
        }
        Step(1, 1.0f / 30.0f);
    }
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "GameResult")
        << "kills " << kills << "/" << spawned << " wave " << wave << " steps " << steps;
    EXPECT_TRUE(clear);
    EXPECT_EQ(wave, 9);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(kills, spawned);
    EXPECT_GT(kills, 0);
    EXPECT_GE(cleared, 1);
    EXPECT_LE(cleared, 10);
    ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
    EXPECT_EQ(Tarvex::GlobalData::GameResultData->kills, kills);
    EXPECT_EQ(Tarvex::GlobalData::GameResultData->gameMode, Tarvex::GameMode::TotallyRandomMess);
    EXPECT_GT(Tarvex::GlobalData::GameResultData->extraCash, 0);
}

// A soldier who has emptied every weapon is never left without a way to
// fight: an ammunition drop comes down by it, and not again at once.
TEST_F(TotallyRandomMessBattle, ASoldierOutOfRoundsGetsAnAmmunitionDrop) {
    Engine::Handle<TotallyRandomMess> mode = Load();
    ASSERT_TRUE(mode);
    for (int i = 0; i < 30 * 10 && !mode->Started(); ++i) Step(1, 1.0f / 30.0f);
    ASSERT_TRUE(mode->Started());
    auto* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    soldier->Health()->Initialize(1e6f);  // nothing may end the battle meanwhile
    auto boxes = [] { return Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>().size(); };
    auto empty = [&] {
        for (Tarvex::WeaponBase* w : {soldier->CurrentWeapon(), soldier->AltWeapon()})
            if (w) w->SetCurrentAmmoInClip(0), w->SetCurrentAmmo(0);
    };
    empty();
    const std::size_t before = boxes();
    std::size_t after = before;
    for (int i = 0; i < 30 * 6 && after <= before; ++i) {
        Step(1, 1.0f / 30.0f);
        empty();
        after = boxes();
    }
    EXPECT_GT(after, before) << "no drop within six seconds";
}

TEST_F(TotallyRandomMessBattle, TheSoldiersDeathAfterAKillEndsTheBattleInTheResult) {
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
    Engine::Handle<TotallyRandomMess> mode = Load();
    ASSERT_TRUE(mode);
    Tarvex::ScriptedPlayer* player = AddScriptedPlayer();
    for (int frame = 0; frame < 30 * 300 && mode.Get() && mode.Get()->Kills() < 1; ++frame) Step(1, 1.0f / 30.0f);
    ASSERT_TRUE(mode.Get());
    ASSERT_GE(mode.Get()->Kills(), 1);
    player->m_Enabled = false;
    Tarvex::Health* health = Tarvex::PlayerController::Instance()->Health();
    // A blow that kills (a leap may dodge the first, and the first deadly
    // one is turned by the backup device, which keeps the soldier unhurt
    // for five seconds).
    for (int frame = 0; frame < 30 * 8 && !health->Dead(); ++frame) {
        health->TakeDamage(0, 0, 1e6f, 0, 0, 0);
        Step(1, 1.0f / 30.0f);
    }
    ASSERT_TRUE(health->Dead());
    for (int frame = 0; frame < 30 * 30 && !AtResultOrMenu(); ++frame) Step(1, 1.0f / 30.0f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "GameResult");
    ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
    EXPECT_GE(Tarvex::GlobalData::GameResultData->kills, 1);
}

TEST_F(TotallyRandomMessBattle, EnemiesKeepTheRulesTheySpawnedUnder) {
    TotallyRandomMess* mode = LoadWithoutWaves();
    ASSERT_NE(mode, nullptr);
    auto* units = Tarvex::InGameUnitManager::Instance();
    auto stepUntilSpawned = [&](int count) {
        for (int i = 0; i < 30 * 20 && static_cast<int>(units->SpawnedEnemies().size()) < count; ++i) Step(1, 1.0f / 30.0f);
    };
    // Invisible and ten times as fast.
    mode->StartWave(0, M::Enemy_Classic, M::Rule_Invisibility, M::Rule_GottaGoFast);
    stepUntilSpawned(1);
    ASSERT_FALSE(units->SpawnedEnemies().empty());
    Tarvex::BaseCharacterController* first = units->SpawnedEnemies().front();
    const float speed = Tarvex::GameModeBase::GetSpeedWithDifficultyFactor(0.3f);
    EXPECT_FLOAT_EQ(dynamic_cast<Tarvex::IMovable*>(first)->MoveSpeed(), speed * 10);
    // Nothing of the figure is drawn: body, head, boots, gear and the gun in
    // its hands (the muzzle flash still shows when it fires).
    const auto opacities = [](Tarvex::BaseCharacterController& unit) {
        std::vector<float> out;
        if (Engine::Transform* mesh = unit.GetTransform().Find("Mesh"))
            for (auto* r : mesh->GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true))
                out.push_back(r->m_Color.a);
        return out;
    };
    const std::vector<float> unseen = opacities(*first);
    ASSERT_GT(unseen.size(), 8u);
    for (const float a : unseen) EXPECT_EQ(a, 0);
    // The next wave regenerates; the first unit keeps its speed and stays unseen.
    mode->StartWave(1, M::Enemy_Soldiers, M::Rule_MegaHeal, M::Rule_Bombardment);
    const std::size_t before = units->SpawnedEnemies().size();
    stepUntilSpawned(static_cast<int>(before) + 1);
    Tarvex::BaseCharacterController* later = units->SpawnedEnemies().back();
    ASSERT_NE(later, first);
    EXPECT_NE(later->GetGameObject().GetComponent<Tarvex::AutoHeal>(), nullptr);
    EXPECT_EQ(first->GetGameObject().GetComponent<Tarvex::AutoHeal>(), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<Tarvex::IMovable*>(first)->MoveSpeed(), speed * 10);
    EXPECT_FLOAT_EQ(dynamic_cast<Tarvex::IMovable*>(later)->MoveSpeed(), speed);
    for (const float a : opacities(*later)) EXPECT_EQ(a, 1);
    for (const float a : opacities(*first)) EXPECT_EQ(a, 0);
    // Its death takes the regeneration with it and bursts a grenade.
    Tarvex::Health* health = later->GetGameObject().GetComponent<Tarvex::Health>();
    const int killed = mode->Kills();
    health->TakeDamage(0, 0, 1e9f, 0, 0, 0);
    ASSERT_TRUE(health->Dead());
    Step(2, 1.0f / 30.0f);
    EXPECT_EQ(mode->Kills(), killed + 1);
    EXPECT_EQ(later->GetGameObject().GetComponent<Tarvex::AutoHeal>(), nullptr);
}

// The machine men of a skynet wave are taller than a soldier: from either
// door they walk in under the ledges to where they fire at the soldier,
// instead of catching on a ledge at the far end and holding the wave open.
TEST_F(TotallyRandomMessBattle, TheMachineMenWalkInUnderTheLedgesFromBothEnds) {
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
    Tarvex::GlobalData::GameLength = Tarvex::GameLength::Standard;
    TotallyRandomMess* mode = LoadWithoutWaves();
    ASSERT_NE(mode, nullptr);
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    auto* units = Tarvex::InGameUnitManager::Instance();
    mode->StartWave(0, M::Enemy_Skynet, M::Rule_InfinitePower, M::Rule_ZeroingFire);
    for (int i = 0; i < 30 * 20 && units->SpawnedEnemies().size() < 2; ++i) Step(1, 1.0f / 30.0f);
    ASSERT_GE(units->SpawnedEnemies().size(), 2u);
    // Over half a minute of walking, one from each end comes within its
    // gun's reach of the soldier in the middle.
    bool left = false, right = false;
    for (int i = 0; i < 30 * 30 && !(left && right); ++i) {
        Step(1, 1.0f / 30.0f);
        const float me = soldier->GetTransform().Position().x;
        for (Tarvex::BaseCharacterController* unit : units->SpawnedEnemies()) {
            const float dx = unit->GetTransform().Position().x - me;
            if (std::fabs(dx) < 12) (dx < 0 ? left : right) = true;
        }
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

// The slot machine is up for seven seconds of every wave while the fight
// goes on: it keeps off the HUD's displays (the notifier's banners and the
// score pop-ups above all) and ends above the soldier's head, and every
// enemy and rule name fits its reel in every language.
TEST_F(TotallyRandomMessBattle, TheSlotMachineKeepsOffTheHudAndItsNamesFitInEveryLanguage) {
    TotallyRandomMess* mode = LoadWithoutWaves();
    ASSERT_NE(mode, nullptr);
    auto* ui = Tarvex::InGameUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    Engine::GameObject* panel = mode->m_SlotMachine;
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    Engine::GameObject& hud = ui->GetGameObject();
    for (const char* name : {"Status", "Counters", "PauseButton", "ObjectiveText", "Notifier", "GotScoreText", "KeyHints"})
        if (Engine::Transform* t = hud.GetTransform().Find(name)) t->GetGameObject().SetActive(true);
    Engine::UI::Canvas::ForceUpdateCanvases();
    const Engine::UI::Rect reels = panel->GetComponent<Engine::UI::RectTransform>()->WorldRect();
    for (const char* name : {"Status", "Counters", "PauseButton", "ObjectiveText", "Notifier", "GotScoreText", "KeyHints"}) {
        Engine::Transform* t = hud.GetTransform().Find(name);
        ASSERT_NE(t, nullptr) << name;
        const Engine::UI::Rect both = reels.Intersect(t->GetGameObject().GetComponent<Engine::UI::RectTransform>()->WorldRect());
        EXPECT_FALSE(both.w > 0 && both.h > 0) << "the slot machine covers " << name << " by " << both.w << " x " << both.h;
    }
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    const Engine::Gfx::Camera* camera = Engine::Gfx::Camera::Current();
    ASSERT_NE(camera, nullptr);
    // The top of a soldier's helmet, on the 1280 x 720 screen the canvas covers.
    const float headY = camera->WorldToScreen(soldier->GetTransform().Position() + Engine::Vector3{0, 2.0f, 0}).y;
    // (The canvas measures up from its bottom edge, the screen down from its top.)
    EXPECT_LT(Engine::UI::Canvas::Height - reels.y, headY) << "the panel comes down over the soldier";

    auto* languages = Tarvex::I18N::LanguageManager::Instance();
    if (!languages) {
        languages = Engine::CreateObject("LanguageManager")->AddComponent<Tarvex::I18N::LanguageManager>();
        Step(2);
    }
    std::vector<TRMMutation> all;
    for (int v = 0; v <= 9; ++v) all.push_back(static_cast<TRMMutation>(v));
    for (int v = 100; v <= 113; ++v) all.push_back(static_cast<TRMMutation>(v));
    Engine::GameObject* text = mode->m_EnemyMutationText;
    ASSERT_NE(text, nullptr);
    const auto measure = [&] {
        std::map<std::string, TestSupport::Fit> out;
        for (TRMMutation m : all) Engine::UI::Fonts::RequestGlyphs(mode->GetMutationName(m));
        Engine::UI::Fonts::EnsureBuilt();
        for (TRMMutation m : all) {
            mode->ShowFace(m, mode->m_EnemyMutationIcon, text);
            Engine::UI::Canvas::ForceUpdateCanvases();
            out.emplace(std::string(Engine::EnumName(m)), TestSupport::FitOf(*text->GetComponent<Engine::UI::Text>(),
                                                                            *text->GetComponent<Engine::UI::RectTransform>()));
        }
        return out;
    };
    const auto problems = TestSupport::FitProblemsInEveryLanguage(
        [&](Tarvex::I18N::Language language) {
            languages->SetLanguage(language);
            Step(1);
        },
        measure);
    EXPECT_TRUE(problems.empty()) << TestSupport::FitReport(problems);
}

// A soldier climbs nothing: supplies dropped above it where it stands
// under the middle ledge come down beside the ledge, on the floor, where it
// can open them, not on the slab and its cover above.
TEST_F(TotallyRandomMessBattle, AnAirDropAboveTheSoldierUnderALedgeComesDownOnTheFloor) {
    TotallyRandomMess* mode = LoadWithoutWaves();
    ASSERT_NE(mode, nullptr);
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    ASSERT_LT(std::fabs(soldier->GetTransform().Position().x), 1.0f) << "the soldier starts under the middle ledge";
    mode->CreateAmmoSupplyBoxInternal(4, {});
    Step(30 * 5, 1.0f / 30.0f);
    int boxes = 0;
    for (Tarvex::ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>()) {
        if (!box->GetGameObject().ActiveInHierarchy()) continue;
        ++boxes;
        const Engine::Vector3 at = box->GetTransform().Position();
        EXPECT_TRUE(box->ItemGenerated() || at.y < 0.6f) << "a box rests out of reach at " << at.x << ", " << at.y;
    }
    EXPECT_EQ(boxes, 6);  // four and the two every drop adds
    // Where a box is let go: as given over open floor; beside a ledge or
    // the high platform (and its crate) over one.
    struct Case {
        float x, y;
        float outsideFrom, outsideTo;  // the span the box must come down beside (none: unchanged)
    };
    for (const Case c : {Case{-30, 20, 0, 0}, Case{0.5f, 20, -3.45f, 3.45f}, Case{-12.2f, 20, -13.95f, -10.05f}}) {
        const Engine::Vector3 drop = Tarvex::GameModeBase::ReachableDrop({c.x, c.y, 0});
        EXPECT_EQ(drop.y, c.y);
        if (c.outsideFrom == c.outsideTo) {
            EXPECT_EQ(drop.x, c.x);
            continue;
        }
        EXPECT_TRUE(drop.x <= c.outsideFrom || drop.x >= c.outsideTo) << c.x << " let go at " << drop.x;
        EXPECT_LT(std::fabs(drop.x - c.x), 4.5f) << c.x << " let go at " << drop.x;
    }
}

// The scripted player holds the ground between the two doors: it fights a
// wave from there instead of giving way into the corner by a door, where
// the next units step out beside it.
TEST_F(TotallyRandomMessBattle, TheScriptedPlayerKeepsBetweenTheDoors) {
    TotallyRandomMess* mode = LoadForThePilot();
    ASSERT_NE(mode, nullptr);
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    float doors = 0;
    for (const Engine::Transform* point : Tarvex::InGameUnitManager::Instance()->SpawnPoints())
        doors = std::max(doors, std::fabs(point->Position().x));
    ASSERT_GT(doors, 40);
    mode->StartWave(0, M::Enemy_Gangsters, M::Rule_InfinitePower, M::Rule_ZeroingFire);
    float farthest = 0;
    for (int i = 0; i < 30 * 90; ++i) {
        Step(1, 1.0f / 30.0f);
        farthest = std::max(farthest, std::fabs(soldier->GetTransform().Position().x));
    }
    EXPECT_GT(mode->Kills(), 0);
    EXPECT_LT(farthest, doors - 12);
}

// Grenades that are not used up go at the zombies as they come, one by one
// (a crowd is what a grenade otherwise waits for).
TEST_F(TotallyRandomMessBattle, UnderBombermanTheScriptedPlayerThrowsAtZombiesAsTheyCome) {
    TotallyRandomMess* mode = LoadForThePilot();
    ASSERT_NE(mode, nullptr);
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    Tarvex::ScriptedPlayer* player = Engine::Runtime::Get().FindObjectOfType<Tarvex::ScriptedPlayer>();
    ASSERT_NE(player, nullptr);
    if (soldier->Grenades().empty()) soldier->AddGrenade(Tarvex::Equipment::Grenade_Frag);
    mode->StartWave(0, M::Enemy_Zombies, M::Rule_Bomberman, M::Rule_InfinitePower);
    const std::size_t grenades = soldier->Grenades().size();
    ASSERT_GT(grenades, 0u);
    for (int i = 0; i < 30 * 60; ++i) Step(1, 1.0f / 30.0f);
    EXPECT_GE(player->Grenades(), 5);
    EXPECT_EQ(soldier->Grenades().size(), grenades);  // none used up
    EXPECT_GT(mode->Kills(), 0);
}

}  // namespace
