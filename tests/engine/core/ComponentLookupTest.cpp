// Component look-up by type (kept per object between changes) and which
// per-frame callbacks the runtime makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/RuntimeTest.h"

namespace {

using Engine::Component;
using Engine::GameObject;

// A mix-in that is not a component, as contact listeners are.
class Hearing {
public:
    virtual ~Hearing() = default;
    virtual int Ears() const { return 2; }
};

class LookBase : public Component {
    ENGINE_COMPONENT(LookBase)
};
// The Hearing part lies at another address than the Component part, so a look-up by interface has
// to return an adjusted pointer, not the component's own address.
class LookDerived : public LookBase, public Hearing {
    ENGINE_COMPONENT(LookDerived)
};
class LookOther : public Component {
    ENGINE_COMPONENT(LookOther)
};

ENGINE_REGISTER(LookBase, Engine::Component) {}
ENGINE_REGISTER(LookDerived, LookBase) {}
ENGINE_REGISTER(LookOther, Engine::Component) {}

// Calls counted per instance.
struct Calls {
    int update = 0, late = 0, fixed = 0;
};

// Registered, overriding only Update.
class OnlyUpdates : public Component {
    ENGINE_COMPONENT(OnlyUpdates)
public:
    void Update() override { calls.update += 1; }
    Calls calls;
};
ENGINE_REGISTER(OnlyUpdates, Engine::Component) {}

// Registered, with its override out of the registry's sight.
class PrivateUpdate : public Component {
    ENGINE_COMPONENT(PrivateUpdate)
public:
    Calls calls;

private:
    // Access rules do not matter to a virtual call: made through Component, it still lands here.
    // The private section only keeps code that names PrivateUpdate from seeing the override.
    void Update() override { calls.update += 1; }
    void FixedUpdate() override { calls.fixed += 1; }
};
ENGINE_REGISTER(PrivateUpdate, Engine::Component) {}

// Not registered itself: it shares its base's description but adds callbacks.
class UnregisteredChild : public OnlyUpdates {
public:
    // Counts into the calls member inherited from OnlyUpdates, whose Update also still runs, so
    // one instance shows all three callbacks.
    void LateUpdate() override { calls.late += 1; }
    void FixedUpdate() override { calls.fixed += 1; }
};

class ComponentLookupTest : public TestSupport::RuntimeTest {};

TEST_F(ComponentLookupTest, FindsTheFirstComponentOfATypeBaseOrInterface) {
    GameObject* o = Engine::CreateObject("unit");
    auto* other = o->AddComponent<LookOther>();
    // Added before the plain LookBase on purpose: the first match in order of adding wins, so a
    // look-up of the base type must give this one.
    auto* derived = o->AddComponent<LookDerived>();
    auto* base = o->AddComponent<LookBase>();

    // Asked twice: the second answer comes from the object's memory.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(o->GetComponent<LookOther>(), other);
        EXPECT_EQ(o->GetComponent<LookBase>(), derived) << "a derived class counts for its base";
        EXPECT_EQ(o->GetComponent<LookDerived>(), derived);
        EXPECT_EQ(o->GetComponent<Hearing>(), static_cast<Hearing*>(derived));
        // Every component matches this type, so the answer is simply the first one added.
        EXPECT_EQ(o->GetComponent<Component>(), other);
    }
    EXPECT_EQ(o->GetComponents<LookBase>(), (std::vector<LookBase*>{derived, base}));
    // Starts with three stale entries to show that the call replaces the contents of the vector
    // and does not append to them.
    std::vector<Hearing*> hearing{nullptr, nullptr, nullptr};
    o->GetComponents(hearing);
    EXPECT_EQ(hearing, (std::vector<Hearing*>{derived}));
}

TEST_F(ComponentLookupTest, AnswersFollowAddedAndDestroyedComponents) {
    GameObject* o = Engine::CreateObject("unit");
    // Both types are asked for while absent, so that a remembered "none" is in place before the
    // components arrive.
    EXPECT_EQ(o->GetComponent<LookBase>(), nullptr);
    EXPECT_EQ(o->GetComponent<Hearing>(), nullptr);

    auto* base = o->AddComponent<LookBase>();
    EXPECT_EQ(o->GetComponent<LookBase>(), base) << "a remembered miss must not hide a new component";
    auto* derived = o->AddComponent<LookDerived>();
    EXPECT_EQ(o->GetComponent<LookBase>(), base);
    EXPECT_EQ(o->GetComponent<Hearing>(), static_cast<Hearing*>(derived));

    Engine::Destroy(base);
    EXPECT_EQ(o->GetComponent<LookBase>(), base) << "a destroy takes effect at the end of the frame";
    Step();
    // With the first match gone the look-up must move on to the next one; a remembered pointer
    // would now lead to a destroyed component.
    EXPECT_EQ(o->GetComponent<LookBase>(), derived);
    Engine::Destroy(derived);
    Step();
    EXPECT_EQ(o->GetComponent<LookBase>(), nullptr);
    EXPECT_EQ(o->GetComponent<Hearing>(), nullptr);
    EXPECT_TRUE(o->GetComponents<LookBase>().empty());
}

TEST_F(ComponentLookupTest, ManyTypesAskedOnOneObjectStayRight) {
    // More types than the object remembers at once: old answers give way.
    GameObject* o = Engine::CreateObject("unit");
    auto* derived = o->AddComponent<LookDerived>();
    auto* other = o->AddComponent<LookOther>();
    auto* updates = o->AddComponent<OnlyUpdates>();
    // Eight types are asked in each round, so answers pushed out in one round are asked for again
    // in the next.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(o->GetComponent<LookBase>(), derived);
        EXPECT_EQ(o->GetComponent<LookDerived>(), derived);
        EXPECT_EQ(o->GetComponent<Hearing>(), static_cast<Hearing*>(derived));
        EXPECT_EQ(o->GetComponent<LookOther>(), other);
        EXPECT_EQ(o->GetComponent<OnlyUpdates>(), updates);
        EXPECT_EQ(o->GetComponent<PrivateUpdate>(), nullptr);
        // OnlyUpdates is present and shares its description with this child class, yet it is not
        // one; only the object's real C++ type tells them apart.
        EXPECT_EQ(o->GetComponent<UnregisteredChild>(), nullptr);
        EXPECT_EQ(o->GetComponent<Component>(), derived);
    }
}

TEST_F(ComponentLookupTest, EveryOverriddenCallbackIsCalled) {
    GameObject* o = Engine::CreateObject("unit");
    auto* only = o->AddComponent<OnlyUpdates>();
    auto* hidden = o->AddComponent<PrivateUpdate>();
    auto* child = o->AddComponent<UnregisteredChild>();
    // With the fixed step as long as the frame, three frames of 0.02 s hold three fixed updates,
    // so the expected counts are the same for each callback.
    Engine::Time::SetFixedDeltaTime(0.02f);
    Step(3, 0.02f);

    struct Case {
        const char* what;
        Calls calls;
        Calls expected;
    };
    // The counters are copied here, so the table has to be built after the frames have run.
    // Expected values are in the order update, late, fixed.
    const Case cases[] = {
        {"registered class", only->calls, {3, 0, 0}},
        {"override the registry cannot see", hidden->calls, {3, 0, 3}},
        {"class without a registration of its own", child->calls, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.calls.update, c.expected.update) << c.what;
        EXPECT_EQ(c.calls.late, c.expected.late) << c.what;
        EXPECT_EQ(c.calls.fixed, c.expected.fixed) << c.what;
    }
}

} // namespace
