// Every arena scene is drawn in a setting of its own, and its camera frames
// the fight: at most a quarter of the screen below the soldiers' feet.
#include "SourceDir.h"
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "battle/PlayerCameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/gfx/Camera.h"
#include "support/RuntimeTest.h"

namespace {

using Engine::Json;

// Both scene tests walk this list, and the set sizes are compared with its length, so a scene left
// out here goes unchecked.
const char* const kArenaScenes[] = {"Bodycount", "OnSlaught", "ZombieInvasion", "GunGame", "ZombieGunGame",
                                    "Termination", "ShootingRange", "Tutorial", "TotallyRandomMess"};

Json Load(const std::string& path) {
    std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/assets/" + path + ".json");
    EXPECT_TRUE(file) << path;
    // A file that won't open is recorded as a failure, but the function must still return a value,
    // so the caller gets a null Json.
    return file ? Json::parse(file) : Json();
}

// Looks at direct children only. The result points into `o`, so the parsed document must outlive
// it; null means no children or no match.
const Json* Child(const Json& o, const std::string& name) {
    if (!o.contains("children")) return nullptr;
    for (const Json& c : o["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Same lifetime rule as Child, but searches the scene's top-level objects, which must exist as an
// "objects" entry.
const Json* Object(const Json& scene, const std::string& name) {
    for (const Json& o : scene["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

// The first colour a shape of the object (or its first drawn child) has.
std::string ColourOf(const Json& o) {
    if (o.contains("components"))
        for (const Json& c : o["components"])
            if (c["fields"].contains("m_Color")) return c["fields"]["m_Color"].dump();
    if (o.contains("children"))
        for (const Json& c : o["children"]) {
            // Depth first: an object's own components win over its children, and a child without a
            // colour passes the search to the next one. The empty string means none was found.
            const std::string s = ColourOf(c);
            if (!s.empty()) return s;
        }
    return "";
}

TEST(BattleSettings, NoTwoArenaScenesShareSkyGroundAndBackground) {
    std::set<std::string> looks, skies, grounds, backgrounds;
    for (const char* name : kArenaScenes) {
        const Json scene = Load(std::string("scenes/") + name);
        const Json* setting = Object(scene, "Setting");
        const Json* ground = Object(scene, "Ground");
        ASSERT_TRUE(setting && ground) << name;
        const Json* sky = Child(*setting, "Sky");
        const Json* far = Child(*setting, "Layer0");
        ASSERT_TRUE(sky && far && Child(*setting, "Layer1")) << name << ": a sky and at least two background layers";
        const Json* top = Child(*ground, "TopEdge");
        ASSERT_TRUE(top) << name;
        // The ground is never one flat colour: strata and detail lie over the earth.
        int layers = 0;
        // The bool adds 0 or 1, so children that merely group others, with no components of their
        // own, don't count.
        for (const Json& c : (*ground)["children"]) layers += c.contains("components");
        EXPECT_GE(layers, 6) << name;
        const std::string s = ColourOf(*sky), g = ColourOf(*top), b = ColourOf(*far);
        // `second` is false when the same three colours were already inserted, which names the
        // repeating scene.
        EXPECT_TRUE(looks.insert(s + g + b).second) << name << " looks like another scene";
        skies.insert(s);
        grounds.insert(g);
        backgrounds.insert(b);
    }
    // Sets drop duplicates, so a full count means no colour repeats. This is stricter than the
    // combined check above: two scenes sharing only a sky fail here.
    EXPECT_EQ(skies.size(), std::size(kArenaScenes));
    EXPECT_EQ(backgrounds.size(), std::size(kArenaScenes));
    EXPECT_EQ(grounds.size(), std::size(kArenaScenes));
}

TEST(BattleSettings, TheCameraShowsAtMostAQuarterOfTheScreenBelowTheFeet) {
    // The soldier's follow point above its feet.
    const Json player = Load("templates/battle/Player");
    // Stays negative if the template has no follow target, which the assertion after the loop
    // catches.
    float follow = -1;
    for (const Json& c : player["children"])
        if (c.value("name", "") == "CameraFollowTarget") follow = c["position"][1].get<float>();
    ASSERT_GT(follow, 0);
    for (const char* name : kArenaScenes) {
        const Json scene = Load(std::string("scenes/") + name);
        const Json* camera = Object(scene, "Main Camera");
        ASSERT_TRUE(camera) << name;
        float size = 0, framing = 0;
        for (const Json& c : (*camera)["components"])
            if (c["type"] == "PlayerCameraController") {
                size = c["fields"].value("m_OrthographicSize", 0.0f);
                framing = c["fields"].value("m_FramingHeight", 0.0f);
            }
        ASSERT_GT(size, 0) << name;
        // The view centre sits `follow + framing` above the feet and the view reaches `size` below
        // that centre. With size 6.2, framing 1.6 and a follow point at 1.5, 3.1 of the 12.4 units
        // of height lie below the feet, exactly a quarter.
        const float below = size - follow - framing;
        EXPECT_LE(below / (2 * size), 0.25f) << name;
        EXPECT_GT(below, 0) << name << ": the ground still shows";
    }
}

// Live objects and stepped frames need the runtime; the tests above only read JSON.
class CameraFraming : public TestSupport::RuntimeTest {};

TEST_F(CameraFraming, TheViewSettlesItsFramingHeightAboveTheTarget) {
    Engine::GameObject* target = Engine::CreateObject("target");
    target->GetTransform().SetPosition({2, 1, 0});
    Engine::GameObject* go = Engine::CreateObject("camera");
    go->GetTransform().SetPosition({0, 0, -10});
    go->AddComponent<Engine::Gfx::Camera>()->m_OrthographicSize = 6.2f;
    auto* camera = go->AddComponent<Tarvex::PlayerCameraController>();
    camera->m_FramingHeight = 1.6f;
    camera->SetTarget(&target->GetTransform());
    Step(240, 1.0f / 60.0f);
    // Target height 1 plus framing 1.6 gives 2.6. Four seconds of following may leave a small
    // remainder, hence the tolerance; the instant move must leave none.
    EXPECT_NEAR(go->GetTransform().Position().y, 2.6f, 0.05f);
    camera->MoveInstantly();
    EXPECT_FLOAT_EQ(go->GetTransform().Position().y, 2.6f);
    EXPECT_FLOAT_EQ(go->GetTransform().Position().x, 2);
}

}  // namespace
