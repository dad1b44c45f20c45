/*
 * Carries a human-bodied unit from its last hit to its death and back to a fresh life. Body hits
 * keep updating the remembered limb until OnDead freezes it and sends its name, with the carnage
 * flag, to every device through the "SyncDead" remote call. Each device then either bursts the
 * body into pooled gore or plays a fall that may cut that limb, as the player's gore settings
 * allow. The reinitialize pair undoes what death changed, so a new death effect must be reversed
 * there too. Components are looked up at first use and shared by all these steps.
 */
#include "characters/HumanoidBaseController.h"
#include "battle/InGameManager.h"

#include <algorithm>

#include "app/settings/GameSettingManager.h"
#include "battle/CharacterUI.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/CharacterMovementController.h"
#include "characters/CosmeticController.h"
#include "characters/Health.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "online/SyncTransform.h"
#include "app/CopyTransform.h"

namespace Tarvex {

// The name "SyncDead" is the same string OnDead passes to Net::Call, so the two must be changed
// together.
ENGINE_REGISTER(HumanoidBaseController, BaseCharacterController) {
    c.Field("m_MeshRoot", &HumanoidBaseController::m_MeshRoot);
    c.Field("m_ExplosionPoint", &HumanoidBaseController::m_ExplosionPoint);
    // Only the device in control of the unit announces its death.
    c.Remote("SyncDead", &HumanoidBaseController::SyncDead, Engine::CallPolicy::OwnerOnly);
}

// HandleBodyHit compares these with the object name of the collider that was hit, so a limb
// missing here can never be the one cut at death. The static is built once, which keeps the
// returned reference valid.
const std::vector<std::string>& HumanoidBaseController::AllowedAmputateBodyParts() {
    static const std::vector<std::string> parts{"Head",      "Head_1",    "UpperArmL", "LowerArmL", "UpperArmR",
                                                "LowerArmR", "UpperLegL", "LowerLegL", "UpperLegR", "LowerLegR"};
    return parts;
}

// One piece is thrown per entry, so the repeated names are wanted. ExplodeBody pairs entries with
// its table of sideways factors by index: the list must stay at five or the table must grow with
// it.
const std::vector<std::string>& HumanoidBaseController::ExplodedGorePartNames() {
    static const std::vector<std::string> names{"GoreArm", "GoreArm", "GoreHead", "GoreLeg", "GoreLeg"};
    return names;
}

namespace {
struct Options {
    bool amputation = true, blood = true, decals = true, someBlood = true;
};
// Read anew for each effect, so a changed setting applies to the next death. Without a settings
// manager everything stays on.
Options ReadOptions() {
    Options o;
    if (GameSettingManager* s = GameSettingManager::Instance()) {
        o.amputation = s->m_BodyAmputation == BodyAmputation::On;
        o.blood = s->m_BloodControl == BloodControl::On;
        o.decals = s->m_BloodLevel == BloodLevel::Plenty;
        o.someBlood = s->m_BloodLevel != BloodLevel::VeryLess;
    }
    return o;
}
}  // namespace

void HumanoidBaseController::Awake() {
    BaseCharacterController::Awake();
    // The rig is built first, and its parts then fill only what the template left unset.
    if (HumanoidRig* rig = Rig()) {
        rig->Build();
        if (!m_MeshRoot) m_MeshRoot = rig->MeshRoot();
        if (!m_ExplosionPoint) m_ExplosionPoint = rig->ExplosionPoint();
        if (!m_WeaponHolder) m_WeaponHolder = rig->WeaponHolder();
        if (!m_ShootPoint) m_ShootPoint = rig->ShootPoint();
        if (m_AmputatedMaps.empty()) m_AmputatedMaps = rig->AmputateMaps();
    }
    // A unit without a rig turns its whole object instead, so facing still works.
    if (!m_MeshRoot) m_MeshRoot = &GetTransform();
}

// A missing component is not remembered: while the pointer is null each call searches again, so
// one added later is still found. The other component getters work the same way.
HumanoidRig* HumanoidBaseController::Rig() {
    if (!m_Rig) m_Rig = GetGameObject().GetComponent<HumanoidRig>();
    return m_Rig;
}

CharacterMovementController* HumanoidBaseController::CharacterController() {
    if (!m_CharacterController) m_CharacterController = GetGameObject().GetComponent<CharacterMovementController>();
    return m_CharacterController;
}

// The method hides the class of the same name inside this scope, which is why the type is written
// with its namespace here and in the callers.
Tarvex::HumanoidAnimationController* HumanoidBaseController::HumanoidAnimationController() {
    if (!m_HumanoidAnimationController)
        m_HumanoidAnimationController = GetGameObject().GetComponent<Tarvex::HumanoidAnimationController>();
    return m_HumanoidAnimationController;
}

CosmeticController* HumanoidBaseController::CosmeticController() {
    if (!m_CosmeticController) m_CosmeticController = GetGameObject().GetComponent<Tarvex::CosmeticController>();
    return m_CosmeticController;
}

SyncTransform* HumanoidBaseController::SyncTransform() {
    if (!m_SyncTransform) m_SyncTransform = GetGameObject().GetComponent<Tarvex::SyncTransform>();
    return m_SyncTransform;
}

bool HumanoidBaseController::FacesLeft() const { return m_MeshRoot && m_MeshRoot->Rotation().FacesLeft(); }

// Sets an absolute rotation rather than toggling, so calling it repeatedly leaves the unit facing
// left.
void HumanoidBaseController::Flip() {
    if (m_MeshRoot) m_MeshRoot->SetRotation(Engine::Quaternion::Euler(0, 180, 0));
}

void HumanoidBaseController::Unflip() {
    if (m_MeshRoot) m_MeshRoot->SetRotation(Engine::Quaternion::Identity());
}

void HumanoidBaseController::Teleport(Engine::Vector3 destination) {
    GetTransform().SetPosition(destination);
    if (Tarvex::SyncTransform* sync = SyncTransform()) sync->Teleport(destination);
}

// Clearing first keeps a single handler although this runs at start and again at each
// reinitialization; otherwise one hit would be handled several times. It also drops listeners
// others added to the event.
void HumanoidBaseController::SubscribeBodyHit() {
    m_OnBodyHit.RemoveAllListeners();
    m_OnBodyHit.AddListener(*this, [this](HumanoidBaseController&, Engine::Collider2D* part, Engine::Vector3 dir) {
        HandleBodyHit(part, dir);
    });
}

void HumanoidBaseController::OnStart() { SubscribeBodyHit(); }

// Only the latest hit counts. A hit on an arm followed by one on a part outside the list, or on no
// part, clears the memory, so the death cuts nothing.
void HumanoidBaseController::HandleBodyHit(Engine::Collider2D* hitPart, Engine::Vector3 hitDirection) {
    const auto& allowed = AllowedAmputateBodyParts();
    if (hitPart && std::find(allowed.begin(), allowed.end(), hitPart->GetGameObject().Name()) != allowed.end()) {
        m_LastHitCollider = hitPart;
        m_LastHitDirection = hitDirection;
    } else {
        m_LastHitCollider.Reset();
        m_LastHitDirection = {};
    }
}

void HumanoidBaseController::OnWeaponPickUp(WeaponBase* weapon) {
    if (!weapon) return;
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController())
        anim->SetFireAnimationSpeed(weapon->m_WeaponFireAnimationSpeed);
    if (HumanoidRig* rig = Rig()) {
        // A weapon that brings its own sprite shows that one.
        const bool ownSprite = weapon->GetGameObject().GetComponentInChildren<Engine::Gfx::SpriteRenderer>() != nullptr;
        rig->HoldWeapon(weapon->WeaponType(), !ownSprite);
        // The weapon takes the body's current alpha, so a unit faded before the pickup does not
        // hold a solid weapon.
        weapon->SetOpacity(rig->Tint().a);
    }
}

void HumanoidBaseController::OnDead(Weapon::DamageType damageType, float damageGiverDistance) {
    // No later hit may replace the limb that is about to be read for the announcement.
    m_OnBodyHit.RemoveAllListeners();
    // The limit is inclusive: an explosion at 2.5 bursts the body, one at 2.6 leaves an ordinary
    // fall.
    const bool carnage = damageType == Weapon::DamageType::Explosive && damageGiverDistance <= 2.5f;
    // An enemy burst by a close explosion counts for the battle.
    if (carnage && UnitTeam() == Tarvex::UnitTeam::Enemy)
        if (InGameManager* manager = InGameManager::Instance()) manager->IncreaseCarnageCount();
    Engine::Collider2D* last = m_LastHitCollider.Get();
    // The limb travels by name, since a pointer means nothing on another device. An empty name
    // stands for no cut.
    const std::string part = last ? last->GetGameObject().Name() : std::string();
    Net::Call(*this, "SyncDead", Net::Target::All, {carnage, part});
}

void HumanoidBaseController::SyncDead(bool carnage, std::string amputatedPartName) {
    // A repeated call is ignored until OnReinitialize clears the flag, so the effects play once
    // per life.
    if (m_ShownDead) return;
    m_ShownDead = true;
    Tarvex::Health* health = Health();
    // The announcement can find this device's health still above dead, so the state is forced to
    // match.
    if (health && !health->Dead()) health->ForceSetDead();
    if (!HasControl()) {
        if (Tarvex::CharacterUI* ui = CharacterUI()) ui->Hide();
        DisableColliders();
        if (auto* dead = DeadCollider()) dead->SetEnabled(false);
    }
    if (HumanoidRig* rig = Rig()) rig->SetHandsOnWeapon(false);
    // With amputation switched off a carnage death becomes a fall, and PlayDead stops before
    // cutting anything.
    if (carnage && ReadOptions().amputation) ExplodeBody();
    else PlayDead(amputatedPartName);
}

// Rewrites the caller's name to the last bone reached, even when it returns null. With maps A to B
// and B to A, the three allowed passes end in null with the name B; if B has no redirect, the
// second pass returns it.
const AmputateMap* HumanoidBaseController::FindAmputateMap(std::string& name) const {
    // Each step follows one redirect; more steps than maps means a loop.
    for (std::size_t step = 0; step <= m_AmputatedMaps.size(); ++step) {
        const AmputateMap* found = nullptr;
        for (const AmputateMap& m : m_AmputatedMaps)
            if (m.bone && m.bone->GetGameObject().Name() == name) {
                found = &m;
                break;
            }
        if (!found) return nullptr;
        if (found->redirect.empty()) return found;
        name = found->redirect;
    }
    return nullptr;
}

// The fall comes first, so every early return below still leaves a body that drops dead.
void HumanoidBaseController::PlayDead(const std::string& amputatedPartName) {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) {
        anim->SetSprinting(false);
        anim->PlayDeadAnimation();
    }
    if (Engine::Rigidbody2D* body = Rigidbody()) {
        body->SetVelocity({0, 0});
        body->SetAngularDrag(0);
    }
    if (amputatedPartName.empty()) return;
    std::string name = amputatedPartName;
    const AmputateMap* map = FindAmputateMap(name);
    // Listeners get the name after redirects, so the lookup must come first. They hear of it even
    // when the settings forbid the cut or no map exists, and must subscribe again afterwards.
    m_OnBodyAmputated.Invoke(name);
    m_OnBodyAmputated.RemoveAllListeners();
    const Options options = ReadOptions();
    if (!options.amputation) return;
    if (!map) {
        Engine::Log::Warning("Cannot found Amputate Information for : " + name);
        return;
    }
    // The cut limb goes with everything below it on the bone.
    if (map->skinnedSprite)
        for (auto* r : map->skinnedSprite->GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(false)) {
            r->SetEnabled(false);
            // Remembered so that OnReinitialize can show the limb again.
            m_AmputatedSkinnedSpriteRenderers.push_back(r);
        }
    InGamePoolManager* pools = InGamePoolManager::Instance();
    const Engine::Vector3 at = map->bone->Position();
    if (pools && options.blood && options.someBlood) {
        if (Engine::GameObject* blood = pools->Get("AmputatedBloodSplatter", at, map->bone->Rotation())) {
            if (auto* copy = blood->GetComponent<Utility::CopyTransform>()) copy->Target = &map->bone->GetGameObject();
            pools->Return(blood, 3);
        }
    }
    // A map without a loose part only hides the limb.
    if (map->bodyPartName.empty()) return;
    // The direction is this device's own record of the last hit: (1, 0, 0) gives an impulse of (5,
    // 0), and a cleared one gives no push.
    Engine::GameObject* part =
        GenerateAmputatedBodyPart(map->bodyPartName, at, map->bone->Rotation(), m_LastHitDirection * 5);
    // The loose limb wears the body's own look (team, dye or zombie).
    const auto* limb = map->bone->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
    auto* loose = part ? part->GetComponent<Engine::Gfx::SpriteRenderer>() : nullptr;
    if (limb && loose && !limb->m_Sprite.empty()) loose->m_Sprite = limb->m_Sprite;
}

void HumanoidBaseController::ExplodeBody() {
    DisableSpriteRenderers();
    Equipment hat = Equipment::None;
    if (Tarvex::CosmeticController* cosmetics = CosmeticController()) {
        // Read before the gear is set to 0 below, because the flying head wears it later.
        hat = cosmetics->CosmeticHat();
        cosmetics->SetHeadGearInternal(0);
        cosmetics->SetBackGearInternal(0);
        cosmetics->UpdateCosmeticsInternal();
    }
    const Engine::Vector3 at = (m_ExplosionPoint ? *m_ExplosionPoint : GetTransform()).Position();
    const Options options = ReadOptions();
    InGamePoolManager* pools = InGamePoolManager::Instance();
    // One splatter for each map that has a loose part of its own; redirected maps are skipped, as
    // the map they lead to already counts.
    if (pools && options.blood)
        for (const AmputateMap& m : m_AmputatedMaps)
            if (m.redirect.empty() && !m.bodyPartName.empty())
                if (Engine::GameObject* s = pools->Get("ExplodedGoreBloodSplatter", at, Engine::Quaternion::Identity()))
                    pools->Return(s, 2);
    const float r = Engine::Random::Range(-0.25f, 0.25f);
    // Spreads the pieces from left to right. With a draw of 4 the arms get -4 and -2, the head
    // between -1 and 1, and the legs 2 and 4; each piece makes its own draw.
    const float factors[] = {-1, -0.5f, r, 0.5f, 1};
    const auto& names = ExplodedGorePartNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float a = static_cast<float>(Engine::Random::Range(3, 6));
        const float b = static_cast<float>(Engine::Random::Range(3, 6));
        const Engine::Quaternion rot = Engine::Quaternion::Euler(0, 0, static_cast<float>(Engine::Random::Range(0, 360)));
        Engine::GameObject* part = GenerateAmputatedBodyPart(names[i], at, rot, {factors[i] * a, b, 0});
        if (part && names[i] == "GoreHead" && CosmeticController())
            if (auto* headGear = part->GetComponent<Tarvex::CosmeticController>()) {
                headGear->SetHeadGearInternal(static_cast<int>(hat));
                headGear->UpdateCosmeticsInternal();
            }
    }
}

// Returns null when there is no pool manager or the pool yields no part, so callers must check.
// Only x and y of the force are used.
Engine::GameObject* HumanoidBaseController::GenerateAmputatedBodyPart(const std::string& partName,
                                                                      Engine::Vector3 position,
                                                                      Engine::Quaternion rotation,
                                                                      Engine::Vector3 force) {
    InGamePoolManager* pools = InGamePoolManager::Instance();
    if (!pools) return nullptr;
    Engine::GameObject* part = pools->Get(partName, position, rotation);
    if (!part) return nullptr;
    pools->Return(part, 5);
    if (Engine::GameObject* blood = pools->Get("ExplodedGoreBloodSplatter", position, rotation)) {
        if (auto* copy = blood->GetComponent<Utility::CopyTransform>()) copy->Target = part;
        pools->Return(blood, 5);
    }
    if (auto* body = part->GetComponent<Engine::Rigidbody2D>()) body->AddForce({force.x, force.y}, Engine::ForceMode2D::Impulse);
    const Engine::Color tint = Rig() ? Rig()->Tint() : Engine::Color{1, 1, 1, 1};
    // Sprites named "Blood" keep their own colour; the rest take the body's tint.
    for (auto* r : part->GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(false))
        if (r->GetGameObject().Name() != "Blood") r->m_Color = tint;
    return part;
}

// Reverses both kinds of death for a reused unit: cut limbs and hidden sprites return, SyncDead is
// armed again, and the hit listener that OnDead removed is restored.
void HumanoidBaseController::OnReinitialize() {
    for (auto* r : m_AmputatedSkinnedSpriteRenderers) r->SetEnabled(true);
    m_AmputatedSkinnedSpriteRenderers.clear();
    EnableSpriteRenderers();
    if (m_MeshRoot) m_MeshRoot->GetGameObject().SetActive(true);
    m_ShownDead = false;
    m_LastHitCollider = {};  // a part hit in an earlier life is not this one's
    SubscribeBodyHit();
}

void HumanoidBaseController::OnAfterReinitialize() {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) {
        anim->Rebind();
        anim->Reinitialize();
    }
    // SyncDead took the hands off the weapon; they go back only if the unit holds one.
    if (HumanoidRig* rig = Rig()) rig->SetHandsOnWeapon(CurrentWeapon() != nullptr);
}

}  // namespace Tarvex
