// What the player sees and hears of a dodge, a cash pickup and the
// scavenger's refill.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSettings.h"
#include "app/audio/AudioManager.h"
#include "app/audio/GameSounds.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/ItemBase.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/SoldierSupport.h"
#include "engine/core/Json.h"
#include "engine/core/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/text/WorldText.h"
#include "profile/PlayerDataManager.h"
#include "weapons/CombatEffects.h"
#include "weapons/VFXGenerator.h"

using namespace Tarvex;

namespace {

// Extends the soldier's field with object pools, combat effects and an audio manager, so that
// feedback can be observed as active pooled objects and as clips on the sound effects channel.
class PlayerFeedbackTest : public SoldierSupport::SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        Audio::RegisterGameSounds();
        Engine::GameObject* managers = Engine::CreateObject("Managers");
        // Kept inactive while it is put together, so that the pool flag and the Cash group are
        // already set when the components are switched on.
        managers->SetActive(false);
        pools = managers->AddComponent<InGamePoolManager>();
        pools->m_CreateWeaponPools = false;
        Engine::Templates::Register(
            "Cash", {{"name", "Cash"}, {"components", Engine::Json::array({{{"type", "ItemCash"}}})}});
        pools->m_PoolGroups.push_back(PoolGroup{"Cash", "Cash", 2, 2, {}});
        managers->AddComponent<CombatPools>();
        managers->AddComponent<VFXGenerator>();
        managers->SetActive(true);
        Engine::GameObject* sound = Engine::CreateObject("AudioManager");
        // Both sources are in place before the AudioManager joins them on the same object.
        sound->AddComponent<Engine::Audio::AudioSource>();
        sound->AddComponent<Engine::Audio::AudioSource>();
        audio = sound->AddComponent<AudioManager>();
        Step(1);
    }
    // The active objects of a pool and the text of the last one.
    int ActiveOf(const std::string& pool, std::string* text = nullptr) const {
        // An unknown pool counts as 0, and empty entries are skipped. The text is overwritten by
        // each active object that has one and left untouched if none does, so it is only
        // unambiguous when a single object is active.
        int n = 0;
        if (const PoolGroup* g = pools->FindPoolGroup(pool))
            for (Engine::GameObject* o : g->objectList)
                if (o && o->ActiveSelf()) {
                    ++n;
                    if (text)
                        if (auto* t = o->GetComponent<Engine::UI::WorldText>()) *text = t->GetText();
                }
        return n;
    }
    InGamePoolManager* pools = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(PlayerFeedbackTest, ADodgedHitShowsTheDodgeTextAndATakenHitDoesNot) {
    // An assault recon at tier 5 dodges 40 hits in 100.
    ActivatePerk(PerkData{PerkType::AssaultRecon, 1, 0, GameSettings::MaxTierLevel});
    GlobalData::Difficulty = Difficulty::Hard;
    ASSERT_EQ(ActiveOf("DodgeText"), 0);
    int dodged = 0, taken = 0;
    // Dodging is random, so the loop runs until both outcomes were seen. With 40 dodges in 100,
    // sixty hits without a single dodge have a chance of 0.6 to the power of 60, which is
    // practically nil.
    for (int i = 0; i < 60 && (dodged == 0 || taken == 0); ++i) {
        // Refilled each time, so that a hit of 10 is never lethal and a 0 can only mean a dodge.
        soldier->Health()->Initialize(150, 150);
        const int before = ActiveOf("DodgeText");
        const float damage = soldier->CalculateHealthDamage(10, Weapon::DamageType::Bullet);
        if (damage == 0) {
            ++dodged;
            EXPECT_EQ(ActiveOf("DodgeText"), before + 1);
        } else {
            ++taken;
            EXPECT_EQ(ActiveOf("DodgeText"), before);
        }
        Step(1, 1.0f);  // the texts go back to their pool
    }
    EXPECT_GT(dodged, 0);
    EXPECT_GT(taken, 0);
}

TEST_F(PlayerFeedbackTest, ACashPickupFloatsItsAmountWhereItLay) {
    ASSERT_NE(pools->FindPoolGroup("Cash"), nullptr);
    // The cash appears at the soldier's own position, so it is picked up without any walking.
    pools->Get("Cash", soldier->GetTransform().Position(), {});
    Step(2);
    EXPECT_EQ(InGameManager::Instance()->CollectedCash(), 1);
    std::string text;
    EXPECT_EQ(ActiveOf("CashText", &text), 1);
    EXPECT_EQ(text, std::to_string(GameSettings::ItemCashAmount));
}

TEST_F(PlayerFeedbackTest, TheScavengersRefillPlaysTheAmmunitionPickupSound) {
    // If this clip were null, the comparison with the channel's clip below could pass without any
    // sound.
    ASSERT_NE(audio->PickupAmmoSound(), nullptr);
    PlayerDataManager::SavedData().skills.push_back({Skill::Scavenger, 100});
    // The skill was added to the saved data directly; the manager's cached level is refreshed from
    // it here, before the kill is processed.
    InGameManager::Instance()->CacheData();
    ASSERT_EQ(InGameManager::Instance()->SkillLevelScavenger(), 100);
    // Silences the channel first, so that a playing clip afterwards comes from the refill.
    audio->SFXChannel()->Stop();
    const int reserve = weapon->CurrentAmmo();
    soldier->ProcessKill(Net::ViewId(weapon->GetGameObject()), static_cast<std::uint8_t>(weapon->WeaponType()), {12345});
    // At level 100 the refill is a tenth of the weapon's pickup ammunition, with the fraction cut
    // off: a pickup of 25 would give 2 rounds.
    EXPECT_EQ(weapon->CurrentAmmo(), reserve + static_cast<int>(weapon->m_PickupAmmo * 0.1f));
    EXPECT_EQ(audio->SFXChannel()->Clip(), audio->PickupAmmoSound());
    EXPECT_TRUE(audio->SFXChannel()->IsPlaying());
}

}  // namespace

namespace {

// A shot of the soldier's that meets a target plays one of the bullet
// impact clips; a shot that meets nothing plays none.
TEST_F(PlayerFeedbackTest, AShotThatMeetsATargetPlaysABulletImpactClip) {
    ASSERT_FALSE(audio->BulletImpactSounds().empty());
    ASSERT_EQ(weapon->Owner(), &soldier->GetGameObject());
    const int before = audio->SFXChannel()->OneShotsPlaying();
    // The weapon's events are raised by hand, so no projectile has to fly. Firing alone must leave
    // the number of one-shots unchanged; only the hit event adds one.
    weapon->OnFire().Invoke(*weapon);
    EXPECT_EQ(audio->SFXChannel()->OneShotsPlaying(), before);
    weapon->OnHitOnce().Invoke(*weapon);
    EXPECT_EQ(audio->SFXChannel()->OneShotsPlaying(), before + 1);
}

}  // namespace

TEST(PlayerBodyColor, APublishedColourIsAlwaysDrawnOpaque) {
    // A peer's eight-digit colour with no opacity would hide its soldier.
    struct Case {
        const char* text;
        Engine::Color expected;
    };
    // An opacity of 00 or 80 in the last two digits is ignored and the other channels are kept,
    // while text that is no colour gives opaque white.
    for (const Case c : {Case{"#FF0000", {1, 0, 0, 1}}, Case{"#FF000000", {1, 0, 0, 1}}, Case{"#00FF0080", {0, 1, 0, 1}},
                         Case{"not a colour", {1, 1, 1, 1}}, Case{"", {1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.text);
        const Engine::Color got = Tarvex::PlayerController::BodyColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.expected.r);
        EXPECT_FLOAT_EQ(got.g, c.expected.g);
        EXPECT_FLOAT_EQ(got.b, c.expected.b);
        EXPECT_FLOAT_EQ(got.a, 1);
    }
}
