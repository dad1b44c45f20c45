/*
 * Tests three small controls without real input or physics: the tests call the pointer and trigger
 * handlers directly and advance frames with Step. What a handler sets between two frames is
 * checked at once, or through a reader component that records the state in each frame.
 */
#include "app/ui/ColliderTrigger.h"
#include "app/ui/MobileButton.h"
#include "app/ui/Rotator.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeTest.h"

using namespace Tarvex::UI;

namespace {
// Reads the button once per frame in Update, after the button's own Update.
struct Reader : Engine::Component {
    MobileButton* button = nullptr;
    std::vector<std::pair<bool, bool>> seen;
    // LateUpdate comes after the Update calls of the frame, so the pair recorded is the one the
    // button settled on for that frame.
    void LateUpdate() override { seen.emplace_back(button->Pressed(), button->Pressing()); }
};
} // namespace

class ControlsTest : public TestSupport::RuntimeTest {};

TEST_F(ControlsTest, MobileButtonPressedIsAOneFramePulse) {
    auto* object = Engine::CreateObject("Fire");
    auto* button = object->AddComponent<MobileButton>();
    auto* reader = object->AddComponent<Reader>();
    reader->button = button;
    Step();
    button->OnPointerDown();  // between frames, as the input phase does
    // The press counts at once, before a frame has run.
    EXPECT_TRUE(button->Pressed());
    Step();
    Step();
    button->OnPointerUp();
    Step();
    // One pair per frame: idle, the frame after the press, still held, released. Pressed is true
    // in the second one only, while Pressing lasts until the release.
    EXPECT_EQ(reader->seen, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}, {false, true}, {false, false}}));
    button->OnPointerDown();
    // Disabling while held has to clear both flags, as no pointer-up comes in this case.
    button->SetEnabled(false);
    EXPECT_FALSE(button->Pressed());
    EXPECT_FALSE(button->Pressing());
}

TEST_F(ControlsTest, ColliderTriggerFiresForPlayerBodies) {
    Engine::Layers::Define(9, "Player");
    Engine::Layers::Define(10, "Enemy");
    auto* player = Engine::CreateObject("Player");
    player->SetLayer(9);
    auto* enemy = Engine::CreateObject("Enemy");
    enemy->SetLayer(10);
    for (bool destroyOnTriggered : {true, false}) {
        auto* zone = Engine::CreateObject("Zone");
        auto* trigger = zone->AddComponent<ColliderTrigger>();
        trigger->m_DestroyOnTriggered = destroyOnTriggered;
        int fired = 0;
        trigger->OnTriggered().AddListener([&] { ++fired; });
        trigger->OnTriggerEnter(*player);
        // In the destroying case the zone still exists here, as destruction is only pending, yet a
        // second entry in the same frame must not fire again. Without destruction it counts,
        // giving 2.
        trigger->OnTriggerEnter(*player);
        if (destroyOnTriggered) {
            EXPECT_EQ(fired, 1);
            EXPECT_TRUE(zone->IsDestroyPending());
        } else {
            // The count stays at 2, since the enemy's layer is not the player's.
            trigger->OnTriggerEnter(*enemy);
            EXPECT_EQ(fired, 2);
            EXPECT_FALSE(zone->IsDestroyPending());
        }
        // Lets the pending destruction happen before the next round builds its own zone.
        Step();
    }
}

TEST_F(ControlsTest, RotatorTurnsByItsVelocityPerSecond) {
    auto* object = Engine::CreateObject("Fan");
    object->AddComponent<Rotator>()->m_Velocity = {0, 0, 90};
    // Ten frames of 0.1 s make one second, so 90 degrees per second should end near 90; the
    // tolerance takes up float error.
    Step(10, 0.1f);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 90.0f, 0.5f);
}
