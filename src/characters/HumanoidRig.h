#pragma once
#include <string>
#include <vector>

#include "app/WeaponType.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine::Anim {
class Animator;
}
namespace Engine::Gfx {
class SpriteRenderer;
}

namespace Tarvex {

struct AmputateMap;

// The body of a humanoid, built from the soldier part sprites when the unit
// wakes: a "Mesh" root (turned to face left) with the bones Hips, Torso,
// Head, the arms (UpperArmL/R, LowerArmL/R, HandL/R), the legs (UpperLegL/R,
// LowerLegL/R, BootL/R) and the WeaponHolder; body-part trigger colliders
// on the bones named as the cuttable parts (kept out of the broad phase:
// queries test them where they reach the unit's body); the gear parents HeadGear,
// BackGear and ChestGear with one hidden child per gear value; the
// animator with the humanoid controller and the IK chains that keep both
// hands on the held weapon's grips. L is the far side, R the near one.
class HumanoidRig : public Engine::Component {
    ENGINE_COMPONENT(HumanoidRig)
public:
    void Awake() override { Build(); }
    // Builds once; later calls do nothing.
    void Build();
    bool Built() const { return m_Built; }

    Engine::Transform* MeshRoot() const { return m_Mesh; }
    Engine::Transform* Bone(const std::string& name) const;
    Engine::Transform* WeaponHolder() const { return Bone("WeaponHolder"); }
    Engine::Transform* ShootPoint() const { return m_ShootPoint; }
    Engine::Transform* ExplosionPoint() const { return Bone("Torso"); }
    Engine::Transform* HeadGearParent() const { return m_HeadGear; }
    Engine::Transform* BackGearParent() const { return m_BackGear; }
    Engine::Transform* ChestGearParent() const { return m_ChestGear; }
    Engine::Anim::Animator* Animator() const { return m_Animator; }

    // Shows the weapon sprite of a class in the hands (for weapons that
    // bring no sprite of their own) and moves the grips to it; Uncategorized
    // hides it. The hands follow the grips while IK is on.
    void HoldWeapon(WeaponType type, bool showSprite);
    void SetHandsOnWeapon(bool on);
    // The unit's colour on its uniform sprites (loose parts take it too); a
    // soldier of a team wears it over neutral cloth.
    void SetTint(Engine::Color color);
    Engine::Color Tint() const { return m_Tint; }
    // The cuttable parts of this body: bone, limb sprite, loose part.
    std::vector<AmputateMap> AmputateMaps() const;

    // Template data: "Ally", "Enemy" or "Zombie"; a team helmet on the head.
    std::string m_Look = "Ally";
    bool m_Helmet = false;
    int m_SortingLayer = 1;
    int m_SortingOrder = 0;
    // Cover drawn in front of the legs (a gunner's sandbags; none when empty).
    std::string m_Emplacement;
    // A weapon class shown in the hands from the start (-1: none).
    int m_HeldWeaponType = -1;

    // Where the bones sit in the rest pose (from the feet, facing right).
    static constexpr float HipHeight = 0.80f;

private:
    Engine::Gfx::SpriteRenderer* Sprite(Engine::Transform& bone, const std::string& sprite, int order, bool tinted);
    void Collider(Engine::Transform& bone, const std::string& name, Engine::Vector2 size, Engine::Vector2 offset);
    void Gear(Engine::Transform& parent, int order, bool head);

    bool m_Built = false;
    Engine::Transform* m_Mesh = nullptr;
    Engine::Transform* m_ShootPoint = nullptr;
    Engine::Transform* m_HeadGear = nullptr;
    Engine::Transform* m_BackGear = nullptr;
    Engine::Transform* m_ChestGear = nullptr;
    Engine::Transform* m_GripRear = nullptr;
    Engine::Transform* m_GripFore = nullptr;
    Engine::Gfx::SpriteRenderer* m_HeldWeapon = nullptr;
    Engine::Anim::Animator* m_Animator = nullptr;
    std::vector<Engine::Gfx::SpriteRenderer*> m_Tinted;
    std::vector<Engine::Gfx::SpriteRenderer*> m_Sprites;  // every part it draws
    std::string m_PartPrefix, m_DyedPrefix;
    std::vector<Engine::Gfx::SpriteRenderer*> m_Far;
    int m_FrontIK = -1, m_BackIK = -1;
    Engine::Color m_Tint{1, 1, 1, 1};
};

}  // namespace Tarvex
