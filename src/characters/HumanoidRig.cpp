/*
 * Builds a humanoid figure out of child objects and dresses it. Build runs once and creates the
 * bones from the hips outwards, then sprites, gear and hit boxes, and last the animator with its
 * two arm chains, which look up the finished bones by name. Each sprite is recorded in m_Sprites,
 * and some also in m_Tinted or m_Far; SetTint works from these lists. HoldWeapon moves the front
 * grip and switches the chains on or off, so the hands follow whatever is held.
 */
#include "characters/HumanoidRig.h"

#include <algorithm>
#include <memory>

#include "app/Equipment.h"
#include "app/art/CosmeticArt.h"
#include "app/art/SoldierArt.h"
#include "app/art/WeaponArt.h"
#include "characters/HumanoidBaseController.h"
#include "engine/anim/Animator.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"

namespace Tarvex {

// Build and its helpers read these values while the figure is made, so a change after that has no
// effect on it.
ENGINE_REGISTER(HumanoidRig, Engine::Component) {
    c.Field("m_Look", &HumanoidRig::m_Look);
    c.Field("m_Helmet", &HumanoidRig::m_Helmet);
    c.Field("m_SortingLayer", &HumanoidRig::m_SortingLayer);
    c.Field("m_SortingOrder", &HumanoidRig::m_SortingOrder);
    c.Field("m_HeldWeaponType", &HumanoidRig::m_HeldWeaponType);
    c.Field("m_Emplacement", &HumanoidRig::m_Emplacement);
}

namespace {
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using S = Art::SoldierArt;

// Far-side limbs are drawn a little darker, as in the rest of the art.
constexpr Engine::Color kFarShade{0.8f, 0.8f, 0.85f, 1};

// The child takes its parent's layer at creation; a later layer change on the unit is not passed
// on here.
Transform& Make(const std::string& name, Transform& parent, Vector3 local) {
    Engine::GameObject* o = Engine::CreateObject(name, &parent);
    o->SetLayer(parent.GetGameObject().Layer());
    o->GetTransform().SetLocalPosition(local);
    return o->GetTransform();
}
}  // namespace

Engine::Gfx::SpriteRenderer* HumanoidRig::Sprite(Transform& bone, const std::string& sprite, int order, bool tinted) {
    auto* r = bone.GetGameObject().AddComponent<Engine::Gfx::SpriteRenderer>();
    r->m_Sprite = sprite;
    r->m_SortingLayer = m_SortingLayer;
    // Orders within the figure run from 1 (back gear) to 32 (near hand), on top of m_SortingOrder.
    // Two figures on one layer need bases at least 32 apart, or their parts interleave.
    r->m_SortingOrder = m_SortingOrder + order;
    if (tinted) m_Tinted.push_back(r);
    m_Sprites.push_back(r);
    return r;
}

void HumanoidRig::Collider(Transform& bone, const std::string& name, Vector2 size, Vector2 offset) {
    Transform* t = &bone;
    // A box named like its bone sits on the bone itself; another name gets a child of its own. So
    // "Head" is on the head bone and "Head_1" is a child of it.
    if (bone.GetGameObject().Name() != name) t = &Make(name, bone, {});
    // A hit on any part of the body is a hit on the unit.
    t->GetGameObject().SetTag(GetGameObject().Tag());
    // The animated boxes stay out of the broad phase: only rays, blasts and
    // melee ask them, where they reach the unit's body.
    auto box = std::make_unique<Engine::BoxCollider2D>();
    box->SetInBroadPhase(false);
    box->SetIsTrigger(true);
    box->SetDensity(0);
    box->SetSize(size);
    box->SetOffset(offset);
    // The box is fully set up before the object takes ownership of it, so it joins already outside
    // the broad phase.
    t->GetGameObject().Attach(std::move(box));
}

// Makes the hidden children, 48 for the head, 14 for the back and one for the chest. They are
// named after their enum value. The back case is recognised by comparing with m_BackGear, so that
// pointer must be set before this is called.
void HumanoidRig::Gear(Transform& parent, int order, bool head) {
    auto add = [&](Equipment gear) {
        Transform& t = Make(std::string(Engine::EnumName(gear)), parent, {});
        Sprite(t, Art::CosmeticArt::SpriteName(gear), order, false);
        t.GetGameObject().SetActive(false);
    };
    if (head) {
        for (int v = 501; v <= 548; ++v) add(static_cast<Equipment>(v));
    } else if (&parent == m_BackGear) {
        for (int v = 601; v <= 614; ++v) add(static_cast<Equipment>(v));
    } else {
        add(Equipment::Chest_Radio);
    }
}

void HumanoidRig::Build() {
    if (m_Built) return;
    // Set before the work starts, because HoldWeapon at the end of this method calls Build again
    // when the flag is still false.
    m_Built = true;
    const bool zombie = m_Look == "Zombie";
    // Any look other than "Enemy" resolves to the ally team here, so an unknown name gives an ally
    // figure.
    const UnitTeam team = m_Look == "Enemy" ? UnitTeam::Enemy : UnitTeam::Ally;
    const std::string p = zombie              ? S::ZombiePartName("")
                          : m_Look == "Player" ? std::string("Soldier/Player/")
                                               : S::PartName(team, "");
    m_PartPrefix = p;
    // Zombies and the player's look keep an empty dyed prefix, which makes SetTint colour their
    // sprites without swapping them.
    if (!zombie && m_Look != "Player") m_DyedPrefix = S::DyedPartName(team, "");
    Transform& root = GetTransform();
    if (Transform* existing = root.Find("Mesh")) m_Mesh = existing;
    else m_Mesh = &Make("Mesh", root, {});
    // On the mesh itself, so it turns with the body and adds no object.
    if (!m_Emplacement.empty()) Sprite(*m_Mesh, m_Emplacement, 18, false);
    Transform& hips = Make("Hips", *m_Mesh, {0, HipHeight, 0});
    Transform& torso = Make("Torso", hips, {0, 0, 0});
    Sprite(torso, p + "Torso", 10, true);
    Transform& head = Make("Head", torso, {0.01f, S::NeckY, 0});
    Sprite(head, p + "Head", 15, false);
    if (m_Helmet && !zombie) Sprite(Make("Helmet", head, {}), p + "Helmet", 16, false);
    m_HeadGear = &Make("HeadGear", head, {});
    m_BackGear = &Make("BackGear", torso, {});
    m_ChestGear = &Make("ChestGear", torso, {});
    Gear(*m_HeadGear, 17, true);
    Gear(*m_BackGear, 1, false);
    Gear(*m_ChestGear, 11, false);

    for (int side = 0; side < 2; ++side) {
        const bool near = side == 1;
        const std::string s = near ? "R" : "L";
        const int arm = near ? 30 : 4, leg = near ? 12 : 2;
        Transform& upperArm = Make("UpperArm" + s, torso, {near ? 0.02f : -0.02f, S::ShoulderY, 0});
        Transform& lowerArm = Make("LowerArm" + s, upperArm, {0, -S::UpperArmLength, 0});
        Transform& hand = Make("Hand" + s, lowerArm, {0, -S::LowerArmLength, 0});
        Transform& upperLeg = Make("UpperLeg" + s, hips, {near ? 0.03f : -0.03f, S::HipY, 0});
        Transform& lowerLeg = Make("LowerLeg" + s, upperLeg, {0, -S::UpperLegLength, 0});
        Transform& boot = Make("Boot" + s, lowerLeg, {0, -S::LowerLegLength, 0});
        auto* r1 = Sprite(upperArm, p + "UpperArm", arm, true);
        auto* r2 = Sprite(lowerArm, p + "LowerArm", arm + 1, true);
        auto* r3 = Sprite(hand, p + "Hand", arm + 2, false);
        auto* r4 = Sprite(upperLeg, p + "UpperLeg", leg, true);
        auto* r5 = Sprite(lowerLeg, p + "LowerLeg", leg + 1, true);
        auto* r6 = Sprite(boot, p + "Boot", leg + 2, false);
        // Remembered in m_Far because SetTint overwrites the colour of the tinted parts and has to
        // apply the shade again. The hand and boot are not tinted and keep this shade, apart from
        // the opacity.
        if (!near)
            for (auto* r : {r1, r2, r3, r4, r5, r6}) {
                r->m_Color = kFarShade;
                m_Far.push_back(r);
            }
        Collider(upperArm, "UpperArm" + s, {0.12f, 0.24f}, {0, -0.1f});
        Collider(lowerArm, "LowerArm" + s, {0.11f, 0.24f}, {0, -0.1f});
        Collider(upperLeg, "UpperLeg" + s, {0.18f, 0.36f}, {0, -0.17f});
        Collider(lowerLeg, "LowerLeg" + s, {0.16f, 0.38f}, {0, -0.18f});
    }
    Collider(head, "Head", {0.28f, 0.3f}, {0.01f, 0.2f});
    Collider(head, "Head_1", {0.32f, 0.1f}, {0.0f, 0.37f});

    Transform& holder = Make("WeaponHolder", torso, {0.12f, 0.36f, 0});
    m_GripRear = &Make("GripRear", holder, {});
    m_GripFore = &Make("GripFore", holder, {0.25f, 0.04f, 0});
    m_HeldWeapon = Sprite(Make("HeldWeapon", holder, {}), "", 20, false);
    m_HeldWeapon->SetEnabled(false);
    // Hangs on the hips, not on the weapon holder, so turning the torso doesn't move it. At rest
    // it is 0.80 + 0.42 = 1.22 above the mesh origin.
    m_ShootPoint = &Make("ShootPoint", hips, {0.72f, 0.42f, 0});

    m_Animator = m_Mesh->GetGameObject().AddComponent<Engine::Anim::Animator>();
    m_Animator->m_Root = m_Mesh;
    m_Animator->SetController("Humanoid");
    using Chain = Engine::Anim::Animator::IKChain;
    auto chain = [&](const std::string& s, Transform* target) {
        Chain c;
        c.upper = Bone("UpperArm" + s);
        c.lower = Bone("LowerArm" + s);
        c.end = Bone("Hand" + s);
        c.target = target;
        // Weight 0 leaves the arms to the clips until SetHandsOnWeapon raises it.
        c.weight = 0;
        return m_Animator->AddIKChain(c);
    };
    m_FrontIK = chain("R", m_GripRear);
    m_BackIK = chain("L", m_GripFore);
    // Has to stay last: HoldWeapon uses the weapon sprite, the front grip and both chain numbers
    // set above.
    if (m_HeldWeaponType >= 0) HoldWeapon(static_cast<WeaponType>(m_HeldWeaponType), true);
}

// Asks the animator first and then searches the tree below the mesh, the mesh included. Returns
// null before the mesh exists or when no object has the name. The search also finds collider
// children such as "Head_1", which AmputateMaps depends on.
Transform* HumanoidRig::Bone(const std::string& name) const {
    if (!m_Mesh) return nullptr;
    if (m_Animator)
        if (Transform* t = m_Animator->Bone(name)) return t;
    // Bones no clip animates (hands, gear parents): by name under the mesh.
    std::vector<Transform*> open{m_Mesh};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (t->GetGameObject().Name() == name) return t;
        for (Transform* c : t->Children()) open.push_back(c);
    }
    return nullptr;
}

void HumanoidRig::HoldWeapon(WeaponType type, bool showSprite) {
    if (!m_Built) Build();
    const bool held = Art::WeaponArt::HasSprite(type);
    // With a sprite for the type but showSprite false, the renderer stays off while the grip still
    // moves and the hands still close on it. Without a sprite the hands are released and the old
    // grip position stays.
    m_HeldWeapon->SetEnabled(held && showSprite);
    if (held) {
        m_HeldWeapon->m_Sprite = Art::WeaponArt::SpriteName(type);
        const Vector2 fore = Art::WeaponArt::ForeGrip(type);
        m_GripFore->SetLocalPosition({fore.x, fore.y, 0});
    }
    SetHandsOnWeapon(held);
}

void HumanoidRig::SetTint(Engine::Color color) {
    m_Tint = color;
    // A team's uniform takes a colour of its own in neutral cloth, and its
    // own cloth again when the colour goes.
    const bool dyed = !m_DyedPrefix.empty() && color != Engine::Color{1, 1, 1, 1};
    const std::string& from = dyed ? m_PartPrefix : m_DyedPrefix;
    const std::string& to = dyed ? m_DyedPrefix : m_PartPrefix;
    // The tint's opacity is the whole figure's: skin, boots, gear and gun
    // too; the cloth below takes the whole colour.
    for (Engine::Gfx::SpriteRenderer* r : m_Sprites) r->m_Color.a = color.a;
    for (Engine::Gfx::SpriteRenderer* r : m_Tinted) {
        // Only names that start with the old prefix change, so going from one colour to another
        // leaves the dyed names alone, and white brings the first names back.
        if (!from.empty() && r->m_Sprite.rfind(from, 0) == 0) r->m_Sprite = to + r->m_Sprite.substr(from.size());
        const bool far = std::find(m_Far.begin(), m_Far.end(), r) != m_Far.end();
        const Engine::Color shade = far ? kFarShade : Engine::Color{1, 1, 1, 1};
        // Opacity is not shaded: a tint of (1, 0.5, 0) becomes (0.8, 0.4, 0) on a far part, with
        // the same alpha.
        r->m_Color = {color.r * shade.r, color.g * shade.g, color.b * shade.b, color.a};
    }
}

void HumanoidRig::SetHandsOnWeapon(bool on) {
    if (!m_Animator) return;
    for (int i : {m_FrontIK, m_BackIK})
        if (auto* c = m_Animator->GetIKChain(i)) c->weight = on ? 1.0f : 0.0f;
}

// Lists ten entries for a built body and none before Build, since parts without a bone are
// dropped. An entry with a redirect has no loose part of its own: LowerArmL points to UpperArmL,
// which carries "LooseArm".
std::vector<AmputateMap> HumanoidRig::AmputateMaps() const {
    std::vector<AmputateMap> maps;
    auto add = [&](const std::string& bone, const std::string& part, const std::string& redirect = {}) {
        AmputateMap m;
        m.redirect = redirect;
        m.bone = Bone(bone);
        m.skinnedSprite = m.bone;
        m.bodyPartName = part;
        if (m.bone) maps.push_back(m);
    };
    add("Head", "LooseHead");
    add("Head_1", "", "Head");
    for (const char* s : {"L", "R"}) {
        add(std::string("UpperArm") + s, "LooseArm");
        add(std::string("LowerArm") + s, "", std::string("UpperArm") + s);
        add(std::string("UpperLeg") + s, "LooseLeg");
        add(std::string("LowerLeg") + s, "", std::string("UpperLeg") + s);
    }
    return maps;
}

}  // namespace Tarvex
