/*
 * Checks when contact callbacks arrive, who receives them and how often. The fixture puts a
 * trigger zone at the origin and a visitor outside it, each with a recorder; a test moves the
 * visitor, or takes something out of the world, and reads the logs. Enters and stays come from
 * fixed steps, while disabling, deactivating or teleporting must deliver the exit inside the call
 * itself. Destroying an object is deferred to the end of a frame, so those tests run a frame
 * before they look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "PhysicsTestSupport.h"

using namespace Engine;

class TriggerTest : public PhysicsTest {
public:
    // A trigger zone at the origin and a kinematic visitor with a recorder on each.
    void SetUp() override {
        PhysicsTest::SetUp();
        MakeScene();
    }
    // Starts over with a fresh runtime and the same two objects.
    void Fresh() {
        // The runtime is cleaned before the scene is rebuilt, and MakeScene then replaces all four
        // pointers. A pointer saved before this call must not be used after it.
        Clean();
        Physics2D::ResetSettings();
        Time::SetFixedDeltaTime(0.02f);
        MakeScene();
    }
    void MakeScene() {
        zone = StaticBox("Zone", {0, 0}, {2, 2}, true);
        zoneLog = zone->GetGameObject().AddComponent<ContactRecorder>();
        // The visitor is dynamic because a kinematic body would not meet the static zone. At x = 5
        // it is well clear of the zone, which ends at x = 1, and without gravity it stays where a
        // test puts it.
        visitor = DynamicBox("Visitor", {5, 0});
        visitor->SetGravityScale(0);
        visitorLog = visitor->GetGameObject().AddComponent<ContactRecorder>();
    }
    // Includes one step, so the enter or exit caused by the move is already logged on return.
    void MoveVisitor(Vector2 p) {
        visitor->GetTransform().SetPosition({p.x, p.y, 0});
        Steps(1);
    }
    BoxCollider2D* zone = nullptr;
    Rigidbody2D* visitor = nullptr;
    ContactRecorder* zoneLog = nullptr;
    ContactRecorder* visitorLog = nullptr;
};

TEST_F(TriggerTest, EnterStayAndExitReachBothSidesWithTheOtherCollider) {
    Steps(2);
    EXPECT_TRUE(zoneLog->log.empty());
    MoveVisitor({0.5f, 0});
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"TriggerEnter:Visitor"}));
    EXPECT_EQ(visitorLog->log, (std::vector<std::string>{"TriggerEnter:Zone"}));
    Steps(3);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    // Three steps give three stays: the step that reported the enter does not add a stay of its
    // own.
    EXPECT_EQ(zoneLog->Count("TriggerStay"), 3);
    MoveVisitor({5, 0});
    EXPECT_EQ(zoneLog->log.back(), "TriggerExit:Visitor");
    EXPECT_EQ(visitorLog->log.back(), "TriggerExit:Zone");
    Steps(2);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    // Still 3, because the step that reports the exit sends no stay either.
    EXPECT_EQ(zoneLog->Count("TriggerStay"), 3);
}

TEST_F(TriggerTest, ABodyHearsAboutItsChildCollidersAndTheChildToo) {
    auto* unit = Object("Unit", {10, 0});
    Body(unit)->SetGravityScale(0);
    auto* unitLog = unit->AddComponent<ContactRecorder>();
    auto* foot = Object("Foot", {0, -1}, &unit->GetTransform());
    Box(foot, {0.5f, 0.5f});
    auto* footLog = foot->AddComponent<ContactRecorder>();
    // The foot's centre ends at y = 0.5, inside the zone whose top is at y = 1. The unit itself
    // has no collider.
    unit->GetTransform().SetPosition({0, 1.5f, 0});  // only the foot reaches the zone
    Steps(1);
    EXPECT_EQ(unitLog->log, (std::vector<std::string>{"TriggerEnter:Zone"}));
    EXPECT_EQ(footLog->log, (std::vector<std::string>{"TriggerEnter:Zone"}));
    // The zone is told about the collider that touched, so the name is the child's and not that of
    // the body's object.
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"TriggerEnter:Foot"}));
}

TEST_F(TriggerTest, DisabledListenersGetNoEnterButStillGetTheExit) {
    zoneLog->SetEnabled(false);
    MoveVisitor({0, 0});
    EXPECT_TRUE(zoneLog->log.empty());
    zoneLog->SetEnabled(true);
    Steps(1);
    // Enabled in the middle of a contact, the listener joins in with a stay; the missed enter is
    // not sent later.
    EXPECT_EQ(zoneLog->Count("TriggerStay"), 1);
    zoneLog->SetEnabled(false);
    MoveVisitor({5, 0});
    EXPECT_EQ(zoneLog->log.back(), "TriggerExit:Visitor");
}

TEST_F(TriggerTest, LeavingTheWorldEndsEveryContactAtOnce) {
    // Both sides hear the exit, the leaving side's own (now inactive) listener too.
    struct Case {
        const char* name;
        // Each case reads the pointers from the fixture when it runs, after Fresh has replaced
        // them. Access through a TriggerTest reference works here because the fixture's members
        // are public; protected ones could not be reached that way from a test's derived class.
        std::function<void(TriggerTest&)> leave;
    } cases[] = {
        {"collider disabled", [](TriggerTest& t) { t.visitor->GetGameObject().GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        {"object deactivated (pool return)", [](TriggerTest& t) { t.visitor->GetGameObject().SetActive(false); }},
        {"body disabled", [](TriggerTest& t) { t.visitor->SetEnabled(false); }},
        {"simulation off", [](TriggerTest& t) { t.visitor->SetSimulated(false); }},
        {"zone disabled", [](TriggerTest& t) { t.zone->SetEnabled(false); }},
        {"zone deactivated", [](TriggerTest& t) { t.zone->GetGameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        MoveVisitor({0, 0});
        ASSERT_EQ(zoneLog->Count("TriggerEnter"), 1);
        c.leave(*this);
        // No step needed: the exit comes from the call itself.
        EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
        EXPECT_EQ(visitorLog->Count("TriggerExit"), 1);
        // Further steps must neither repeat the exit nor find the pair again.
        Steps(2);
        EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
        EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    }
}

TEST_F(TriggerTest, ADestroyedVisitorExitsBeforeItIsGone) {
    MoveVisitor({0, 0});
    Destroy(&visitor->GetGameObject());
    // A frame of 0.001 s is shorter than the 0.02 s fixed step, so the exit has to come from the
    // destruction and not from a physics step. From here on only the zone's log may be read, as
    // the visitor's components are gone.
    Step(1, 0.001f);  // the destroy happens at the end of this frame (no fixed step)
    EXPECT_EQ(zoneLog->log.back(), "TriggerExit:Visitor");
    Steps(2);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
}

TEST_F(TriggerTest, APooledObjectComesBackWithoutStaleContacts) {
    MoveVisitor({0, 0});
    visitor->GetGameObject().SetActive(false);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    // Taken out again somewhere else: nothing; put back inside: a new enter.
    visitor->GetTransform().SetPosition({8, 0, 0});
    // The position was changed while the object was inactive, so it must rejoin at x = 8 and not
    // at its old place inside the zone.
    visitor->GetGameObject().SetActive(true);
    Steps(2);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    MoveVisitor({0.2f, 0});
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 2);
}

TEST_F(TriggerTest, TypeChangesMirroringAndResizingKeepAnOngoingContactQuiet) {
    MoveVisitor({0, 0});
    // Drops the enter from the move, so the counts at the end cover only the changes that follow.
    zoneLog->log.clear();
    visitor->SetBodyType(RigidbodyType2D::Kinematic);  // and back before any step
    visitor->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(1);
    visitor->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    Steps(1);
    // Resizing the box, like the changes around it, must not show up as an exit followed by a new
    // enter.
    visitor->GetGameObject().GetComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
    Steps(1);
    zone->SetOffset({0.1f, 0});
    Steps(1);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 0);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 0);
    // One stay for each of the four steps proves that the contact went on, and was not just
    // silent.
    EXPECT_EQ(zoneLog->Count("TriggerStay"), 4);
}

// Box2D makes contacts only when at least one of the two bodies is dynamic, so this pair stays
// unreported even though the shapes overlap.
TEST_F(TriggerTest, AKinematicBodyAndAStaticTriggerDoNotMeet) {
    visitor->SetBodyType(RigidbodyType2D::Kinematic);
    MoveVisitor({0, 0});
    EXPECT_TRUE(zoneLog->log.empty());
    // Against a dynamic sensor it does.
    auto* sensor = DynamicBox("Sensor", {0, 0});
    sensor->SetGravityScale(0);
    sensor->GetGameObject().GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Steps(1);
    // Comparing the whole log also confirms that the visitor never heard from the zone it is
    // standing in.
    EXPECT_EQ(visitorLog->log, (std::vector<std::string>{"TriggerEnter:Sensor"}));
}

TEST_F(TriggerTest, TeleportEndsTheOldContactsAtOnceAndMeetsTheNewPlaceNextStep) {
    MoveVisitor({0, 0});
    auto* other = StaticBox("Other", {20, 0}, {2, 2}, true);
    auto* otherLog = other->GetGameObject().AddComponent<ContactRecorder>();
    visitor->Teleport({20, 0, 0});
    EXPECT_EQ(zoneLog->log.back(), "TriggerExit:Visitor");
    // The old contact ends within Teleport, but finding the new one takes a step, so nothing has
    // arrived here yet.
    EXPECT_TRUE(otherLog->log.empty());
    Steps(1);
    EXPECT_EQ(otherLog->log, (std::vector<std::string>{"TriggerEnter:Visitor"}));
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
}

TEST_F(TriggerTest, CallbacksMayTakeObjectsOutOfTheWorld) {
    // An enter that deactivates the other side: the exit follows at once. The
    // visitor gets its own enter only if its side was called first.
    class Eater : public Component, public ContactListener2D {
    public:
        void OnTriggerEnter2D(Collider2D* other) override { other->GetGameObject().SetActive(false); }
    };
    zone->GetGameObject().AddComponent<Eater>();
    MoveVisitor({0, 0});
    EXPECT_FALSE(visitor->GetGameObject().ActiveSelf());
    // Exactly these two lines: the exit caused inside the callback comes after the enter, and the
    // rest of the step adds nothing.
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"TriggerEnter:Visitor", "TriggerExit:Visitor"}));
    EXPECT_EQ(visitorLog->log.back(), "TriggerExit:Zone");
    EXPECT_EQ(visitorLog->Count("TriggerExit"), 1);
}

TEST_F(TriggerTest, AFailingListenerIsLoggedAndOthersStillHear) {
    class Thrower : public Component, public ContactListener2D {
    public:
        void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("boom"); }
    };
    zone->GetGameObject().AddComponent<Thrower>();
    MoveVisitor({0, 0});
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(visitorLog->Count("TriggerEnter"), 1);
    // The recorder on the same object as the throwing listener is called too, so one failure does
    // not cut off its neighbours.
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
}

TEST_F(TriggerTest, CollisionsReportNormalsFacingTheReceiverAndExitOnSeparation) {
    auto* ground = StaticBox("Ground", {0, -10}, {20, 1});
    auto* groundLog = ground->GetGameObject().AddComponent<ContactRecorder>();
    auto* crate = DynamicBox("Crate", {0, -8});
    auto* crateLog = crate->GetGameObject().AddComponent<ContactRecorder>();
    // The crate has 1 unit to fall, from a bottom edge at -8.5 to the ground's top at -9.5. The 60
    // steps are 1.2 s, which leaves time to land and collect the stays counted below.
    Steps(60);
    ASSERT_EQ(crateLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(crateLog->log.front(), "CollisionEnter:Ground");
    EXPECT_NEAR(crateLog->lastCollision.normal.y, 1, 1e-3f);   // ground pushes up
    EXPECT_NEAR(groundLog->lastCollision.normal.y, -1, 1e-3f);
    EXPECT_GT(crateLog->lastCollision.pointCount, 0);
    // The velocity is that of the other side as seen by the receiver, hence positive for a crate
    // on its way down.
    EXPECT_GT(crateLog->lastCollision.relativeVelocity.y, 0);  // the ground "rises" toward the crate
    // The field describes the other side: the static ground has no body, while the ground's own
    // record names the crate.
    EXPECT_EQ(crateLog->lastCollision.rigidbody, nullptr);
    EXPECT_EQ(groundLog->lastCollision.rigidbody, crate);
    EXPECT_GT(crateLog->Count("CollisionStay"), 10);
    crate->Teleport({0, 5, 0});
    EXPECT_EQ(groundLog->log.back(), "CollisionExit:Crate");
}

TEST_F(TriggerTest, ListenersAddedOrRemovedWhileTouchingAreHeardFromTheNextStep) {
    // Neither side listens at first: the pair is known but nobody is called.
    Destroy(zoneLog);
    Destroy(visitorLog);
    // Lets the deferred destruction of both recorders happen before the visitor moves in; their
    // old pointers are not used again.
    Steps(1);
    MoveVisitor({0.5f, 0});
    Steps(2);
    auto* late = zone->GetGameObject().AddComponent<ContactRecorder>();
    Steps(3);
    // The late listener gets a stay for each of the three steps and no enter, since the pair was
    // already touching when it was added.
    EXPECT_EQ(late->log, (std::vector<std::string>(3, "TriggerStay:Visitor")));
    auto* bodySide = visitor->GetGameObject().AddComponent<ContactRecorder>();
    Steps(1);
    EXPECT_EQ(bodySide->log, (std::vector<std::string>{"TriggerStay:Zone"}));
    Destroy(late);
    Steps(2);
    // One stay from the step before and two from these: removing the zone's listener does not
    // disturb the visitor's side.
    EXPECT_EQ(bodySide->Count("TriggerStay"), 3);
    MoveVisitor({5, 0});
    EXPECT_EQ(bodySide->log.back(), "TriggerExit:Zone");
}
