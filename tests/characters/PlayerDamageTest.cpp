/*
 * Drives a live soldier from the shared SoldierTest fixture through damage, healing, grenades,
 * perk equipment, dismemberment and gear. A test either calls the soldier directly or taps a key
 * and steps frames so that the control loop acts on it. Results are read back from the soldier's
 * own state, and a refused request is recognised by its logged reason. Much of that state carries
 * over between calls within a test, such as the spent rescue, invulnerability and the log, so the
 * order of the steps matters.
 */
#include "characters/SoldierSupport.h"
#include "characters/CosmeticController.h"
#include "characters/HumanoidRig.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"

using namespace Tarvex;

namespace {

class PlayerDamageTest : public SoldierSupport::SoldierTest {};

// The order of the damage taken: difficulty, then perk and skills, dodging,
// the Juggernaut's cap and the once-per-battle rescue.
TEST_F(PlayerDamageTest, DamageTakenFollowsItsOrder) {
    // Each row gives the health before the hit, the raw hit and the damage expected out of 150
    // maximum health. A hit of 100 comes out as 30 on Easy, 50 on Normal and 100 on Hard, so the
    // perk rows use Hard to show the perk's effect alone. The rescue row must stay last: the
    // rescue works once, and the checks after the loop rely on it being spent. The 500 hit on an
    // invulnerable soldier must not spend it either.
    struct Case {
        const char* what;
        Difficulty difficulty;
        PerkType perk;
        int level;
        float hp, hit;
        Weapon::DamageType type;
        bool invulnerable;
        float want;
    } cases[] = {
        {"easy", Difficulty::Easy, PerkType::Rifleman, 1, 150, 100, Weapon::DamageType::Bullet, false, 30},
        {"normal", Difficulty::Normal, PerkType::Rifleman, 1, 150, 100, Weapon::DamageType::Bullet, false, 50},
        {"hard", Difficulty::Hard, PerkType::Rifleman, 1, 150, 100, Weapon::DamageType::Bullet, false, 100},
        {"nightmare", Difficulty::Nightmare, PerkType::Rifleman, 1, 150, 100, Weapon::DamageType::Bullet, false, 100},
        {"invulnerable", Difficulty::Hard, PerkType::Rifleman, 1, 150, 500, Weapon::DamageType::Bullet, true, 0},
        {"machine gunner standing", Difficulty::Hard, PerkType::MachineGunner, 1, 150, 100, Weapon::DamageType::Bullet, false, 20},
        {"pyromaniac flame", Difficulty::Hard, PerkType::Pyromaniac, 1, 150, 100, Weapon::DamageType::Flame, false, 10},
        {"pyromaniac burning", Difficulty::Hard, PerkType::Pyromaniac, 1, 150, 100, Weapon::DamageType::Burning, false, 0},
        {"juggernaut cap", Difficulty::Hard, PerkType::Juggernaut, 1, 150, 100, Weapon::DamageType::Bullet, false, 25},
        {"lethal: the rescue", Difficulty::Hard, PerkType::Rifleman, 1, 80, 100, Weapon::DamageType::Bullet, false, 0},
    };
    for (const Case& c : cases) {
        ActivatePerk(PerkData{c.perk, c.level});
        GlobalData::Difficulty = c.difficulty;
        // Health is set anew for each row, because whether a hit is lethal depends on it: 100
        // against 150 is survived, 100 against 80 calls for the rescue.
        soldier->Health()->Initialize(c.hp, 150);
        // No frame is stepped inside the loop, so invulnerability would not run out by itself. The
        // else branch clears it, or the rows after the invulnerable one would read 0 as well.
        if (c.invulnerable) soldier->SetInvulerable(5);
        else soldier->RemoveInvulnerability();
        EXPECT_NEAR(soldier->CalculateHealthDamage(c.hit, c.type), c.want, 1e-3f) << c.what;
    }
    // The rescue was used once: the next lethal hit goes through.
    EXPECT_TRUE(soldier->RealityBackupDeviceUsed());
    // Any invulnerability still in force would turn the next hit into 0 and hide that the rescue
    // is gone.
    soldier->RemoveInvulnerability();
    soldier->Health()->Initialize(80, 150);
    EXPECT_NEAR(soldier->CalculateHealthDamage(100, Weapon::DamageType::Bullet), 100, 1e-3f);
}

TEST_F(PlayerDamageTest, HealKeyUsesTheFirstItemAndDropsOneThatIsNoHealItem) {
    soldier->ClearHealItems();
    soldier->AddHealItem(Equipment::None);  // an empty slot adds nothing
    soldier->AddHealItem(Equipment::Grenade_Frag);
    soldier->AddHealItem(Equipment::Med_Bandage);
    // Three calls but two items, since None was skipped. The grenade was added first, so it is the
    // one the first key press meets.
    ASSERT_EQ(soldier->HealItems().size(), 2u);
    soldier->Health()->Initialize(50, 150);
    Tap("H");
    Step(1);
    EXPECT_EQ(soldier->HealItems().size(), 1u);  // not a heal item: dropped
    EXPECT_FLOAT_EQ(soldier->Health()->Value(), 50);
    Tap("H");
    Step(1);
    EXPECT_TRUE(soldier->HealItems().empty());
    // The bandage restores 30, from 50 to 80, and is used up.
    EXPECT_FLOAT_EQ(soldier->Health()->Value(), 80);
}

TEST_F(PlayerDamageTest, GrenadeTheHostCannotCreateIsGivenBack) {
    // A grenade object the host cannot create (no network view).
    Engine::Templates::Register("ThrowingExplosiveGrenade", Engine::Json{{"name", "Dud"}});
    soldier->ClearGrenades();
    soldier->AddGrenade(Equipment::Grenade_Frag);
    Tap("G");
    Step(1);
    // The host refuses and the owner keeps it.
    EXPECT_EQ(soldier->Grenades().size(), 1u);
    // The count alone would also be 1 if the key had thrown nothing. The logged refusal shows that
    // the request was made and turned down.
    EXPECT_TRUE(Logged("CreateGrenade refused"));
}

TEST_F(PlayerDamageTest, ForgedGrenadeRequestsAreRefused) {
    const int id = Net::ViewId(soldier->GetGameObject());
    // Each row breaks one thing in a request. A frag grenade is sent with two numeric figures and
    // a modest force such as (1, 1); the flashbang row has both figures, but its first one is
    // zero.
    struct Case {
        const char* what;
        int kind;
        Engine::Vector2 force;
        Engine::ValueList data;
    } cases[] = {
        {"not a grenade", static_cast<int>(Equipment::Weapon_M1911), {1, 1}, {400.0f, 10.0f}},
        {"too strong", static_cast<int>(Equipment::Grenade_Frag), {50, 0}, {400.0f, 10.0f}},
        {"too few figures", static_cast<int>(Equipment::Grenade_Frag), {1, 1}, {400.0f}},
        {"figure not a number", static_cast<int>(Equipment::Grenade_Frag), {1, 1}, {std::string("x"), 10.0f}},
        {"stun without time", static_cast<int>(Equipment::Grenade_Flashbang), {1, 1}, {0.0f, 12.5f}},
    };
    for (const Case& c : cases) {
        // Without this, the refusal logged for the previous row would satisfy the check for this
        // one.
        m_Logged.clear();
        soldier->CreateGrenade(id, c.kind, {}, c.force, c.data);
        EXPECT_TRUE(Logged("CreateGrenade refused")) << c.what;
    }
}

TEST_F(PlayerDamageTest, AmmoBoxAndSentryNeedTheirPerk) {
    const int id = Net::ViewId(soldier->GetGameObject());
    soldier->DeployAmmoBox(id);
    EXPECT_TRUE(Logged("DeployAmmoBox refused: not a Support"));
    soldier->CreateSentryGunFromMaster(id, 1000, 99999, 9999, 99);
    EXPECT_TRUE(Logged("CreateSentryGunFromMaster refused: not a Technician"));
    // The soldier is still no Technician here, yet the reason given is the foreign id, so whose
    // soldier it is takes precedence over the perk.
    soldier->CreateSentryGunFromMaster(id + 1, 1000, 1000, 10, 0);
    EXPECT_TRUE(Logged("CreateSentryGunFromMaster refused: not this soldier"));
}

TEST_F(PlayerDamageTest, AmmoBoxButtonSpendsABoxThatARefusalGivesBack) {
    ActivatePerk(PerkData{PerkType::Support, 50, 0, 5});
    // The box count, cooldown and replenish time checked below are read after this refresh, which
    // follows the change of perk.
    soldier->UpdateSupportFeatures();
    ASSERT_EQ(soldier->SupportAmmoBoxHave(), 6);
    EXPECT_NEAR(soldier->DeployCooltime(), 0.75f, 1e-4f);
    EXPECT_NEAR(soldier->AmmoBoxReplenishTime(), 20, 1e-3f);
    Engine::Templates::Register("SupportAmmoBox", Engine::Json{{"name", "Dud"}});
    soldier->HandleSupportAmmoBox();
    Step(1);
    // The host cannot make the box: it refuses at once and the box comes back.
    EXPECT_EQ(soldier->SupportAmmoBoxHave(), 6);
    EXPECT_TRUE(Logged("DeployAmmoBox refused"));
}

TEST_F(PlayerDamageTest, HeadHitCutsTheHeadAtDeath) {
    HumanoidRig* rig = soldier->Rig();
    ASSERT_NE(rig, nullptr);
    Engine::Collider2D* head = rig->Bone("Head")->GetGameObject().GetComponent<Engine::Collider2D>();
    ASSERT_NE(head, nullptr);
    std::vector<std::string> cut;
    soldier->OnBodyAmputated().AddListener([&](const std::string& part) { cut.push_back(part); });
    // Reports the head as the part that was hit. This has to come before the fatal damage, since
    // the part cut at death follows from it.
    soldier->OnBodyBit().Invoke(*soldier, head, {1, 0, 0});
    soldier->RemoveInvulnerability();
    GlobalData::Difficulty = Difficulty::Hard;
    soldier->Health()->Initialize(10, 150);
    soldier->CalculateHealthDamage(1000, Weapon::DamageType::Bullet);  // spends the rescue
    soldier->RemoveInvulnerability();
    // With the rescue spent and invulnerability removed, 1000 against 10 health really kills.
    soldier->Health()->TakeDamage(0, 0, 1000, static_cast<std::uint8_t>(Weapon::DamageType::Bullet), 5, 0);
    Step(2);
    EXPECT_TRUE(soldier->Dead());
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(cut.front(), "Head");
    auto* sprite = rig->Bone("Head")->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
    EXPECT_FALSE(sprite->Enabled());
    // The dead cannot be made controllable.
    soldier->SetControllable();
    EXPECT_FALSE(soldier->Controllable());
    EXPECT_TRUE(Logged("Can't control the dead."));
}

TEST_F(PlayerDamageTest, RedirectsLeadToTheirMapAndALoopLeadsNowhere) {
    auto& maps = soldier->AmputatedMaps();
    std::string name = "LowerArmL";
    // The name is passed by reference and rewritten to the part whose map was found: LowerArmL
    // redirects to UpperArmL.
    const AmputateMap* m = soldier->FindAmputateMap(name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(name, "UpperArmL");
    // Closes a loop in the soldier's own maps, LowerArmL to UpperArmL and back. The search must
    // end with null instead of circling forever.
    for (auto& map : maps)
        if (map.bone->GetGameObject().Name() == "UpperArmL") map.redirect = "LowerArmL";
    name = "LowerArmL";
    EXPECT_EQ(soldier->FindAmputateMap(name), nullptr);
    name = "Nope";
    EXPECT_EQ(soldier->FindAmputateMap(name), nullptr);
}

TEST_F(PlayerDamageTest, GearChangesOnlyWithTheRefreshAndOnlyInItsSlot) {
    CosmeticController* gear = soldier->CosmeticController();
    gear->SetHeadGear(Equipment::Hat_Cowboy);
    gear->UpdateCosmetics();
    ASSERT_NE(gear->CosmeticHatObject(), nullptr);
    EXPECT_EQ(gear->CosmeticHatObject()->Name(), "Hat_Cowboy");
    gear->SetHeadGear(Equipment::Hat_GasMask);
    EXPECT_EQ(gear->CosmeticHatObject()->Name(), "Hat_Cowboy");  // not refreshed yet
    // Replaces the gas mask before any refresh, so the mask never appears. An item of the wrong
    // slot then leaves the head bare instead of keeping the cowboy hat.
    gear->SetHeadGear(Equipment::Back_RadioPack);  // back gear in the head slot
    gear->UpdateCosmetics();
    EXPECT_EQ(gear->CosmeticHatObject(), nullptr);
    gear->SetBackGear(Equipment::Back_RadioPack);
    gear->SetChestGear(Equipment::Chest_Radio);
    gear->UpdateCosmetics();
    EXPECT_EQ(gear->CosmeticBackObject()->Name(), "Back_RadioPack");
    EXPECT_TRUE(gear->CosmeticChestObject()->ActiveSelf());
}

}  // namespace
