/*
 * Checks how armour loses and regains its value, what its events report, and what a guest does
 * instead of repairing. Each test makes a component through one helper and calls it directly, with
 * no frames stepped in between. Listeners copy the event arguments into locals, which are then
 * compared with the value.
 */
#include <limits>
#include <vector>

#include "battle/BattleTestSupport.h"

using namespace Tarvex;

namespace {

class ArmorTest : public BattleTestSupport::BattleTest {
protected:
    Armor* Make(float value, float max) {
        auto* a = Engine::CreateObject("armour")->AddComponent<Armor>();
        a->Initialize(value, max);
        return a;
    }
};

TEST_F(ArmorTest, HitReportsTheFullAmountAndStopsAtZero) {
    Armor* a = Make(10, 10);
    float reported = 0;
    a->OnHit().AddListener([&](Armor&, Weapon::DamageType, float amount) { reported = amount; });
    a->TakeDamage(25, 0);
    EXPECT_FLOAT_EQ(a->Value(), 0);
    EXPECT_FLOAT_EQ(reported, 25);
}

TEST_F(ArmorTest, InitializeKeepsTheLargerMaximum) {
    // The maximum becomes the larger of the two arguments, here 150. The second call starts afresh
    // and keeps nothing of that 150.
    Armor* a = Make(150, 100);
    EXPECT_FLOAT_EQ(a->Value(), 150);
    EXPECT_FLOAT_EQ(a->MaxValue(), 150);
    a->Initialize(50, 100);
    EXPECT_FLOAT_EQ(a->Value(), 50);
    EXPECT_FLOAT_EQ(a->MaxValue(), 100);
}

TEST_F(ArmorTest, RepairNeverLowersAndNeverReportsNegative) {
    struct Case {
        float value, max, amount, wantValue, wantAdded;
    };
    const Case cases[] = {
        {90, 100, 30, 100, 10},
        {40, 100, 30, 70, 30},
        {100, 100, 30, 100, 0},
        {125, 100, 30, 125, 0},  // a helmet worn over full armour stays
    };
    for (const Case& c : cases) {
        Armor* a = Make(c.max, c.max);
        // Set afterwards because Initialize with 125 and 100 would raise the maximum to 125, and
        // the case needs a value above it.
        a->SetValue(c.value);
        // No case expects -1, so a reported 0 proves that the event was raised with nothing added.
        float added = -1;
        a->OnRepair().AddListener([&](Armor&, ArmorRepairType, float v) { added = v; });
        a->Repair(0, c.amount, static_cast<std::uint8_t>(ArmorRepairType::Regeneration));
        EXPECT_FLOAT_EQ(a->Value(), c.wantValue) << c.value;
        EXPECT_FLOAT_EQ(added, c.wantAdded) << c.value;
    }
}

TEST_F(ArmorTest, BadRepairsAreDroppedAndGuestForwards) {
    Armor* a = Make(50, 100);
    int events = 0;
    a->OnRepair().AddListener([&](Armor&, ArmorRepairType, float) { ++events; });
    a->Repair(0, -10, 0);
    a->Repair(0, std::numeric_limits<float>::quiet_NaN(), 0);
    EXPECT_EQ(events, 0);
    EXPECT_FLOAT_EQ(a->Value(), 50);

    // From here the device is a guest: the repair is recorded as a call to send and the local
    // value stays.
    Net::Testing::SetRoom(2, 2);
    a->Repair(0, 30, 0);
    EXPECT_FLOAT_EQ(a->Value(), 50);
    ASSERT_EQ(Net::Testing::Sent().size(), 1u);
    EXPECT_EQ(Net::Testing::Sent()[0].method, "Repair");
}

}  // namespace
