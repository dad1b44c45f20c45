// Lying weapons in reach: one removed from the field meanwhile (returned to
// its pool, or destroyed) is neither offered nor taken by the switch key, so
// the soldier never ends up holding a weapon that is no longer there.
#include <gtest/gtest.h>

#include "characters/SoldierSupport.h"
#include "engine/core/Templates.h"

using namespace Tarvex;

namespace {

class PlayerLyingWeaponTest : public SoldierSupport::SoldierTest {};

TEST_F(PlayerLyingWeaponTest, AWeaponGoneFromTheFieldIsNotTakenBySwitching) {
    ASSERT_NE(weapon, nullptr);
    struct Case {
        const char* name;
        bool destroyed;  // else returned to its pool (made inactive)
    };
    const Case cases[] = {{"returned to its pool", false}, {"destroyed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* o = Engine::Templates::Instantiate("weapons/WeaponGlock17", {soldier->GetTransform().Position()});
        WeaponBase* lying = o ? o->GetComponent<WeaponBase>() : nullptr;
        ASSERT_NE(lying, nullptr);
        lying->ForceInitialize();
        Step(3);
        ASSERT_EQ(soldier->WeaponsInRange().size(), 1u);
        if (c.destroyed) {
            lying->DestroyImmediate();
            EXPECT_TRUE(soldier->WeaponsInRange().empty());
        } else {
            o->SetActive(false);
        }
        Tap("F");
        Step(2);
        EXPECT_EQ(soldier->CurrentWeapon(), weapon);
        EXPECT_TRUE(soldier->CurrentWeapon()->GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(soldier->WeaponsInRange().empty());
        if (!c.destroyed) Engine::Destroy(o);
        Step(2);
    }
}

}  // namespace
