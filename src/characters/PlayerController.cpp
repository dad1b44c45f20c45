/*
 * Runs the start-up, binding, per-frame control and movement of a player's soldier, on the owning
 * device and on the copies elsewhere. OnStart launches a routine that waits for the managers,
 * makes the owner's soldier the static instance and ends in Bind, which hooks up health, armour
 * and allies. After that, Update turns input into m_Movement, m_Flipped and m_Crouch, FixedUpdate
 * hands m_Movement to the mover, and OnLateUpdate handles firing and sends a changed facing to the
 * others. Copies skip the input and movement and apply the facing they were sent. The stance is
 * also published through the shared LocalStance, by the instance alone.
 */
#include "characters/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "app/ColorUtil.h"
#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/settings/GameSettingManager.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Interactable.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/CharacterMovementController.h"
#include "characters/CosmeticController.h"
#include "characters/Health.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/HumanoidRig.h"
#include "engine/net/NetworkView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/net/Network.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "online/SyncTransform.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponStance.h"

namespace Tarvex {

// Set in CoWaitDependencies once the start-up names are loaded, and only on the owning device, so
// Instance() gives null before that.
Engine::Handle<PlayerController> PlayerController::m_Instance;
// Raw pointers, not handles: a soldier has to leave this list before it is gone, which is why both
// OnDisable and OnDestroy erase it.
std::vector<PlayerController*> PlayerController::m_All;

// The strings are the names by which the engine finds these members. A remote call is sent by its
// string, as SyncAnimations does with "SetFlipped", so renaming one here means changing its
// senders too. The policy given with each remote call says which side may send it.
ENGINE_REGISTER(PlayerController, HumanoidBaseController) {
    using P = PlayerController;
    c.Field("m_MoveSpeed", &P::m_MoveSpeed);
    c.Field("m_SprintSpeedRate", &P::m_SprintSpeedRate);
    c.Field("m_CrouchSpeedRate", &P::m_CrouchSpeedRate);
    c.Field("m_LeapingEndTime", &P::m_LeapingEndTime);
    c.Field("m_MaxGrenades", &P::m_MaxGrenades);
    c.Field("m_MaxHealItems", &P::m_MaxHealItems);
    c.Field("m_RespawnTime", &P::m_RespawnTime);
    c.Field("m_SupportAmmoBoxHave", &P::m_SupportAmmoBoxHave);
    c.Field("m_MaxSupportAmmoBoxHave", &P::m_MaxSupportAmmoBoxHave);
    c.Field("m_DeployCooltime", &P::m_DeployCooltime);
    c.Field("m_AmmoBoxReplenishTime", &P::m_AmmoBoxReplenishTime);
    c.Field("m_Interactor", &P::m_Interactor);
    c.Field("m_RespawningCanvas", &P::m_RespawningCanvas);
    c.Field("m_RespawningText", &P::m_RespawningText);
    c.Field("m_RifleHolder", &P::m_RifleHolder);
    c.Field("m_PistolHolder", &P::m_PistolHolder);
    c.Field("m_Crosshair", &P::m_Crosshair);
    c.Field("m_WeaponName", &P::m_WeaponName);
    c.Method("RemoveInvulnerability", &P::RemoveInvulnerability);
    // What the owner tells the copies.
    c.Remote("SetFlipped", &P::SetFlipped, Engine::CallPolicy::OwnerOnly);
    c.Remote("SyncAltWeapon", &P::SyncAltWeapon, Engine::CallPolicy::OwnerOnly);
    c.Remote("SyncDead", &P::SyncDead, Engine::CallPolicy::OwnerOnly);
    c.Remote("ShowRespawnTimer", &P::ShowRespawnTimer, Engine::CallPolicy::OwnerOnly);
    c.Remote("HandlePlayerRespawn", &P::HandlePlayerRespawn, Engine::CallPolicy::OwnerOnly);
    // What the owner asks of the host; the host checks the sender and bounds
    // every figure itself.
    c.Remote("CreateGrenade", &P::CreateGrenade, Engine::CallPolicy::OwnerOnly);
    c.Remote("CreateSentryGunFromMaster", &P::CreateSentryGunFromMaster, Engine::CallPolicy::OwnerOnly);
    c.Remote("TakeSentryGunFromMaster", &P::TakeSentryGunFromMaster, Engine::CallPolicy::OwnerOnly);
    c.Remote("DeployAmmoBox", &P::DeployAmmoBox, Engine::CallPolicy::OwnerOnly);
    c.Remote("CreateReactiveArmorExplosion", &P::CreateReactiveArmorExplosion, Engine::CallPolicy::OwnerOnly);
    c.Remote("CreateInfernoExplosion", &P::CreateInfernoExplosion, Engine::CallPolicy::OwnerOnly);
    // What the host tells the owner.
    c.Remote("ProcessKill", &P::ProcessKill, Engine::CallPolicy::HostOnly);
    c.Remote("ProcessSentryGunKill", &P::ProcessSentryGunKill, Engine::CallPolicy::HostOnly);
    c.Remote("GiveAmmo", &P::GiveAmmo, Engine::CallPolicy::HostOnly);
    c.Remote("SetCreatedSentryGunOwner", &P::SetCreatedSentryGunOwner, Engine::CallPolicy::HostOnly);
    c.Remote("HandleSentryDestroyToOwner", &P::HandleSentryDestroyToOwner, Engine::CallPolicy::HostOnly);
    c.Remote("AnswerDeviceRequest", &P::AnswerDeviceRequest, Engine::CallPolicy::HostOnly);
}

// ---- life of the component ----

void PlayerController::OnEnable() {
    // The search keeps a soldier from being listed twice when it is enabled again.
    if (std::find(m_All.begin(), m_All.end(), this) == m_All.end()) m_All.push_back(this);
    HumanoidBaseController::OnEnable();
}

// Disabling keeps m_Instance, so Instance() still finds a soldier that is merely switched off;
// OnDestroy is what resets it. The stance is cleared here already, because Update no longer runs
// to refresh it and the weapons would go on reading the last crouch and movement.
void PlayerController::OnDisable() {
    std::erase(m_All, this);
    if (m_Instance.Get() == this) ClearStance();
}

void PlayerController::OnDestroy() {
    std::erase(m_All, this);
    if (m_Instance.Get() == this) {
        // ClearStance is static and doesn't look at m_Instance, so it still works after the reset.
        // PublishStance, which does compare with the instance, would do nothing from here on.
        m_Instance.Reset();
        ClearStance();
    }
}

// LocalStance is one set of values for the whole device, so a soldier that isn't the local
// instance must not write to it.
void PlayerController::PublishStance() const {
    if (m_Instance.Get() != this) return;
    LocalStance::crouch = m_Crouch;
    LocalStance::movement = m_Movement;
}

void PlayerController::ClearStance() {
    LocalStance::crouch = false;
    LocalStance::movement = 0;
}

// A soldier without a Health component counts as alive.
bool PlayerController::Dead() const {
    auto* health = GetGameObject().GetComponent<Tarvex::Health>();
    return health && health->Dead();
}

bool PlayerController::IsOwner() const { return Net::IsMine(GetGameObject()); }

int PlayerController::ViewId() const { return Net::ViewId(GetGameObject()); }

// ---- set-up ----

const std::vector<std::string>& PlayerController::StartDependencies() {
    // Built once, on the first call. InGameManager isn't among the names: CoWaitDependencies waits
    // for it separately, after the owner's own set-up, so that set-up must not count on it.
    static const std::vector<std::string> names{"AudioManager",      "PrefabManager",     "InGameUIManager",
                                                "InGameInputManager", "PlayerDataManager", "InGameUnitManager",
                                                "PlayerCameraController", "GameSettingManager"};
    return names;
}

void PlayerController::OnStart() {
    // Soldiers go out in every send tick.
    if (auto* view = GetGameObject().GetComponent<Engine::NetworkView>()) view->SetStreamEveryTick(true);
    // Done at once rather than in Bind, so a copy's colliders are on the ally layer while its
    // start-up is still waiting.
    if (!IsOwner()) UpdateLayerToAlly();
    HumanoidBaseController::OnStart();
    StartRoutine(CoWaitDependencies());
}

// Two waits split the start-up. After the first, the owner alone sets up its instance, texts,
// settings and perk features; after the second, owner and copies both register with InGameManager
// and bind. A copy therefore passes straight from one wait to the next.
Engine::Routine PlayerController::CoWaitDependencies() {
    co_await DependencyController::WaitUntilDependenciesLoaded(StartDependencies());
    if (IsOwner()) {
        m_Instance = this;
        const int bunnyHop = PlayerDataManager::SavedData().GetSkillLevel(Skill::BunnyHop);
        // Each skill level takes 0.01 s off the leap, down to a floor of 0.3 s: from 0.8 s, level
        // 10 gives 0.7 s. The result is written back into the field it was read from, so running
        // this a second time would shorten the leap again.
        m_LeapingEndTime = std::max(m_LeapingEndTime - 0.01f * static_cast<float>(bunnyHop), 0.3f);
        if (InGameUIManager* ui = InGameUIManager::Instance()) {
            ui->SetGrenadeText(static_cast<int>(m_Grenades.size()));
            ui->SetHealItemText(static_cast<int>(m_HealItems.size()));
        }
        if (GameSettingManager* settings = GameSettingManager::Instance())
            settings->OnGameSettingUpdatedEvent().AddListener(*this, [this] { UpdateGameSettings(); });
        UpdateGameSettings();
        UpdateSupportFeatures();
        InitAdrenalineShot();
        // The flag makes this component report itself as loaded only once.
        if (!m_Registered) {
            m_Registered = true;
            DependencyController::SetLoaded("PlayerController", DependencyType::Local);
        }
        // From here on Update accepts input, although InGameManager may still be missing and Bind
        // hasn't run. FixedUpdate checks for the manager itself, so the soldier isn't moved until
        // it is there.
        m_DependenciesLoaded = true;
    }
    co_await DependencyController::WaitUntilDependencyLoaded("InGameManager");
    if (InGameManager* manager = InGameManager::Instance()) {
        manager->AddPlayer(Net::OwnerActor(GetGameObject()), *this);
        // The host remembers whom this soldier killed (for the inferno).
        manager->OnKilledEnemy().AddListener(*this, [this](int attacker, int, WeaponType, const std::vector<int>& victims) {
            // The listener is added on each device, but only the host keeps the list, and only for
            // kills whose attacker is this soldier's own view.
            if (!Net::IsHost() || attacker != ViewId()) return;
            for (int v : victims) m_HostReportedKills.push_back(v);
            // Keeps the list bounded by dropping the oldest 128 entries once it passes 256: 257
            // entries become 129. The newest kills are at the back and stay.
            if (m_HostReportedKills.size() > 256) m_HostReportedKills.erase(m_HostReportedKills.begin(), m_HostReportedKills.begin() + 128);
        });
    }
    Bind();
}

// Splits by ownership: the owner's soldier gets the health, armour and amputation listeners, the
// damage functions and a body driven by physics, while a copy is made passive. The rest, from the
// cosmetics to the ally list, is done for both. It needs InGameManager only for the last step and
// skips that when there is none.
void PlayerController::Bind() {
    Tarvex::Health* health = Health();
    Tarvex::Armor* armor = Armor();
    if (IsOwner()) {
        if (health) {
            for (int id : m_Listeners) {
                health->OnHeal().RemoveListener(id);
                health->OnHit().RemoveListener(id);
                health->OnDead().RemoveListener(id);
                if (armor) armor->OnRepair().RemoveListener(id);
            }
            m_Listeners.clear();
            m_Listeners.push_back(health->OnHeal().AddListener(
                *this, [this](Tarvex::Health& h, HealthHealType t, float a) { HandleHeal(h, t, a); }));
            m_Listeners.push_back(health->OnHit().AddListener(
                *this, [this](Tarvex::Health& h, const Weapon::DamageInfo& i) { HandleHit(h, i); }));
            m_Listeners.push_back(health->OnDead().AddListener(
                *this, [this](Tarvex::Health& h, int a, Weapon::DamageType t, float d) { HandleDead(h, a, t, d); }));
            // The owner's device works out the damage its soldier takes: Health is given a
            // function that passes each value and damage type through CalculateHealthDamage.
            // Armour gets its counterpart below.
            health->SetHealthParameterFunction(
                [this](float value, Weapon::DamageType type) { return CalculateHealthDamage(value, type); });
        }
        if (armor) {
            m_Listeners.push_back(armor->OnRepair().AddListener(
                *this, [this](Tarvex::Armor& a, ArmorRepairType t, float v) { HandleArmorRepair(a, t, v); }));
            armor->SetArmorParameterFunction(
                [this](float value, Weapon::DamageType type) { return CalculateArmorDamage(value, type); });
        }
        // Zero stands for no listener yet. Removing the earlier one first keeps a second Bind from
        // handling each amputation twice.
        if (m_AmputationListener) OnBodyAmputated().RemoveListener(m_AmputationListener);
        m_AmputationListener =
            OnBodyAmputated().AddListener(*this, [this](const std::string& part) { HandleBodyAmputation(part); });
        StartRegenerations();
        if (Engine::Rigidbody2D* body = Rigidbody()) body->SetIsKinematic(false);
        if (auto* interactor = m_Interactor.Get()) interactor->SetEnabled(true);
        UpdateGameSettings();
    } else {
        // A kinematic body isn't pushed by forces or gravity, so the local physics doesn't pull a
        // copy away from where its owner has it.
        if (Engine::Rigidbody2D* body = Rigidbody()) body->SetIsKinematic(true);
        if (auto* dead = DeadCollider()) dead->SetEnabled(false);
        // With its interactor off, a copy doesn't react to interactable objects on this device;
        // that is left to the device that owns the soldier.
        if (auto* interactor = m_Interactor.Get()) interactor->SetEnabled(false);
        if (m_Crosshair) m_Crosshair->SetActive(false);
    }
    UpdateCosmetics();
    UpdatePlayerColor();
    if (m_RespawningCanvas) m_RespawningCanvas->SetActive(false);
    if (m_WeaponName) m_WeaponName->SetActive(false);
    if (InGameUnitManager* units = InGameUnitManager::Instance()) {
        auto& allies = units->SpawnedAllies();
        // Added only when absent, so binding again doesn't list the soldier twice among the
        // allies.
        if (std::find(allies.begin(), allies.end(), this) == allies.end()) allies.push_back(this);
    }
    m_Bound = true;
    if (InGameManager* manager = InGameManager::Instance()) manager->SetPlayerSpawned(*this);
}

void PlayerController::UpdateGameSettings() {
    if (!m_Crosshair) return;
    const GameSettingManager* settings = GameSettingManager::Instance();
    // Without a settings manager the owner's crosshair is shown. A copy's stays hidden whatever
    // the setting, since the setting belongs to this device's player.
    m_Crosshair->SetActive(IsOwner() && (!settings || settings->m_Crosshair == Crosshair::On));
}

void PlayerController::UpdateCosmetics() {
    Tarvex::CosmeticController* cosmetics = CosmeticController();
    if (!cosmetics) return;
    Equipment hat = Equipment::None, back = Equipment::None;
    if (IsOwner()) {
        PlayerData& data = PlayerDataManager::SavedData();
        // The owner is dressed from its saved data for the active perk. With no active perk, or no
        // equipment saved for it, both pieces stay None. The HasPerkEquipment check comes before
        // GetPerkEquipment, which hands back a reference and so needs an entry to refer to.
        if (GlobalData::ActivePerk && data.HasPerkEquipment(GlobalData::ActivePerk->perkType)) {
            const PerkEquipment& e = data.GetPerkEquipment(GlobalData::ActivePerk->perkType);
            hat = e.Hat;
            back = e.Back;
        }
    } else if (const Engine::NetPlayer* owner = Engine::Network::Player(Net::OwnerActor(GetGameObject()))) {
        // A copy wears what its player published; nothing when it is missing.
        hat = static_cast<Equipment>(owner->Property<int>("Hat").value_or(0));
        back = static_cast<Equipment>(owner->Property<int>("Back").value_or(0));
    }
    if (IsOwner()) {
        cosmetics->SetHeadGear(hat);
        cosmetics->SetBackGear(back);
        cosmetics->UpdateCosmetics();
        return;
    }
    // Every device dresses its copy from the published properties itself
    // (a copy may not send the owner's calls).
    cosmetics->SetHeadGearInternal(static_cast<int>(hat));
    cosmetics->SetBackGearInternal(static_cast<int>(back));
    cosmetics->UpdateCosmeticsInternal();
}

// The owner reads its colour from the saved data, a copy from the property its player published.
// BodyColor turns either text into the tint, so both follow the same rules.
void PlayerController::UpdatePlayerColor() {
    std::string text;
    if (IsOwner()) {
        text = PlayerDataManager::SavedData().playerColor;
    } else if (const Engine::NetPlayer* owner = Engine::Network::Player(Net::OwnerActor(GetGameObject()))) {
        text = owner->Property<std::string>("PlayerColor").value_or("");
    }
    if (HumanoidRig* rig = Rig()) rig->SetTint(BodyColor(text));
}

Engine::Color PlayerController::BodyColor(const std::string& text) {
    // An eight-digit text carries an opacity; a soldier is never see-through.
    Engine::Color color = ColorUtil::HexToColor(text, Engine::Color{1, 1, 1, 1});
    color.a = 1;
    return color;
}

void PlayerController::UpdateLayerToAlly() {
    const int ally = Engine::Layers::NameToLayer("Ally");
    // A negative index means the project has no such layer; the colliders then keep the layers
    // they have.
    if (ally < 0) return;
    for (Engine::Collider2D* c : Colliders()) {
        // The collider used in death and the interactor keep their own layers. Moving them to the
        // ally layer would change what they touch.
        if (c == DeadCollider() || c == m_Interactor.Get()) continue;
        c->GetGameObject().SetLayer(ally);
    }
}

void PlayerController::SetControllable() {
    if (Dead()) {
        // A mode's respawn routine may call this on a dead soldier: refuse it quietly.
        Engine::Log::Warning("Can't control the dead.");
        return;
    }
    m_Control = true;
}

// ---- control loop ----

void PlayerController::Update() {
    // Input is read only on the owning device, after its set-up and while the soldier is
    // controllable.
    if (!IsOwner() || !m_DependenciesLoaded || !m_Control) return;
    InGameInputManager* input = InGameInputManager::Instance();
    if (!input) return;
    Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController();
    WeaponBase* weapon = CurrentWeapon();
    // Direction and animation come before StartLeap. An exception from the animation is logged and
    // goes no further, so the leap still starts and the rest of the frame's input is still
    // handled.
    auto leap = [&](bool left) {
        m_LeapLeft = left;
        if (anim) {
            try {
                anim->PlayLeapingAnimation(weapon);
            } catch (const std::exception& e) {
                Engine::Log::Error(e.what());
            }
        }
        StartLeap();
    };
    // Left wins when both directions are pressed. StartLeap sets m_Leaping at once, so the
    // facing-direction check further down can't start a second leap in the same frame.
    if (input->LeapLeft() && !m_Leaping) {
        m_Flipped = true;
        leap(true);
    } else if (input->LeapRight() && !m_Leaping) {
        m_Flipped = false;
        leap(false);
    }
    if (input->LeapFacingDirection() && !m_Leaping) leap(m_Flipped);
    // A leap begun in this frame already moves here. While it lasts Walk is skipped, so horizontal
    // input doesn't steer the soldier and m_Sprint keeps its value from before the leap.
    if (m_Leaping) HandleLeapMovement();
    else Walk();
    if (input->Reload()) ReloadRule();
    if (input->SwitchWeapon()) SwitchWeapon();
    if (input->Grenade()) ThrowGrenade();
    if (input->Heal()) UseHealItem();
    if (input->SwapWeapon()) SwapWeapon();
    if (input->UsePerkAbility() && GlobalData::ActivePerk) {
        if (GlobalData::ActivePerk->perkType == PerkType::Technician) HandleSentryGun();
        else if (GlobalData::ActivePerk->perkType == PerkType::Support) HandleSupportAmmoBox();
    }
    // Sprinting overrides crouching. This is set after Walk has run, so the crouch slowdown there
    // uses the value of the frame before.
    m_Crouch = input->Crouch() && !input->Sprint();
    if (anim) anim->SetCrouching(m_Crouch);
    if (input->Interact()) Interact();
    // The weapons read the stance of this frame (spread, bipods, skills).
    PublishStance();
}

// Turns horizontal input into a signed speed, negative to the left, and turns the soldier to
// match. With the default figures a full sprint gives 0.3 * 1.5 = 0.45, and crouching at full
// input gives 0.3 * 0.75 = 0.225. Sprinting ignores how far the stick is pushed and uses only its
// sign.
void PlayerController::Walk() {
    InGameInputManager* input = InGameInputManager::Instance();
    const float h = input ? input->HorizontalMovement() : 0.0f;
    m_Sprint = input && input->Sprint();
    if (m_Sprint) {
        const float s = m_MoveSpeed * m_SprintSpeedRate;
        if (h < 0) {
            m_Flipped = true;
            m_Movement = -s;
            m_WalkingLeft = true;
        } else if (h > 0) {
            m_Flipped = false;
            m_Movement = s;
            m_WalkingLeft = false;
        } else {
            // Sprint without a direction still runs, the way the soldier is facing.
            m_Movement = m_Flipped ? -s : s;
            m_WalkingLeft = m_Flipped;
        }
        // No null check is needed: m_Sprint can be true only when input was found. Resetting the
        // crouch keeps the soldier from dropping back into it once the sprint ends.
        input->ResetCrouch();
    } else {
        m_Movement = h * m_MoveSpeed;
        if (m_Crouch) m_Movement *= m_CrouchSpeedRate;
        // At zero movement neither branch runs, so a soldier that stops keeps facing the way it
        // last went.
        if (m_Movement < 0) {
            m_WalkingLeft = true;
            m_Flipped = true;
        } else if (m_Movement > 0) {
            m_WalkingLeft = true;
            m_Flipped = false;
        }
    }
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) {
        anim->SetSprinting(m_Sprint);
        anim->SetWalking(m_Movement != 0);
    }
}

// A leap starts at sprint speed whether or not the soldier was sprinting. The two boot gadgets
// compound, because the second bonus is taken from the speed the first has raised: if the bonus
// were 0.1, both together would give 1.21 times the speed, not 1.2.
void PlayerController::StartLeap() {
    m_Leaping = true;
    m_LeapingTime = 0;
    float speed = m_MoveSpeed * m_SprintSpeedRate;
    PlayerData& data = PlayerDataManager::SavedData();
    if (GlobalData::ActivePerk && data.HasPerkEquipment(GlobalData::ActivePerk->perkType)) {
        const PerkEquipment& e = data.GetPerkEquipment(GlobalData::ActivePerk->perkType);
        if (e.CharacterGadget1 == Equipment::CharacterGadget_ReconBoots1)
            speed += speed * GameSettings::CharacterGadgetReconBootsDodgeSpeedBonusValue;
        if (e.CharacterGadget2 == Equipment::CharacterGadget_ReconBoots2)
            speed += speed * GameSettings::CharacterGadgetReconBootsDodgeSpeedBonusValue;
    }
    m_CurrentLeapingSpeed = speed;
}

void PlayerController::HandleLeapMovement() {
    if (Dead()) {
        m_Leaping = false;
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    const float d = dt * 5;
    if (m_LeapingTime < 0.2f) m_CurrentLeapingSpeed += d;
    else m_CurrentLeapingSpeed = std::max(m_CurrentLeapingSpeed - d, 0.0f);
    m_Movement = m_LeapLeft ? -m_CurrentLeapingSpeed : m_CurrentLeapingSpeed;
    m_LeapingTime += dt;
    // The stand animation is set here because Walk only updates the sprint and walk flags. Control
    // returns to Walk in the next Update.
    if (m_LeapingTime >= m_LeapingEndTime) {
        m_Leaping = false;
        if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController())
            anim->SetWeaponStandAnimation(CurrentWeapon());
    }
}

// Applies the speed from the last Update at the physics step. While reloading, two skills raise it
// for this step only; m_Movement itself isn't changed, so the bonus doesn't build up from step to
// step.
void PlayerController::FixedUpdate() {
    if (!CurrentWeapon() || !InGameManager::Instance() || !IsOwner()) return;
    float move = m_Movement;
    const WeaponBase* weapon = CurrentWeapon();
    if (weapon->Reloading()) {
        const InGameManager* manager = InGameManager::Instance();
        move += move * static_cast<float>(manager->SkillLevelFugitive()) * 0.015f;
        const Tarvex::Health* health = Health();
        // Applies at a quarter of full health or less, for example 25 of 100, and works on the
        // speed already raised by the first skill. With both skills at level 2 the factor is 1.03
        // * 1.05 = 1.0815.
        if (health && health->Value() <= 0.25f * health->MaxValue())
            move += move * static_cast<float>(manager->SkillLevelSurvivalInstinct()) * 0.025f;
    }
    if (CharacterMovementController* mover = CharacterController()) mover->Move(move, false);
}

void PlayerController::OnLateUpdate() {
    if (!IsOwner()) {
        LateUpdateRemote();
        return;
    }
    if (Dead()) return;
    const InGameInputManager* input = InGameInputManager::Instance();
    const float h = input ? input->HorizontalMovement() : 0.0f;
    // Firing is handled before the facing is sent, so if it turns the soldier, the copies hear of
    // it in the same frame.
    HandleFireInput();
    SyncAnimations();
    // Positive when the soldier moves the way it faces or sprints, negative
    // when it backs off while firing the other way.
    const float facing = m_Flipped ? -1.0f : 1.0f;
    // Facing left with h at -1 gives -1 * -1 = 1, a forward walk; facing left with h at 1 gives
    // -1. A sprint counts as 1 even without horizontal input, since Walk moves the soldier forward
    // then too.
    float v = m_Sprint ? 1.0f : h * facing;
    if (m_Leaping) v = 1.0f;
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController())
        anim->SetMoveSpeed(v < 0 ? v * 0.7f : v);
}

// Sends the facing only when it has changed, not every frame. Both flags start out false, as does
// the copy's m_Flipped, so a soldier that hasn't turned yet has nothing to send.
void PlayerController::SyncAnimations() {
    if (m_Flipped == m_PreviousFlipped) return;
    m_PreviousFlipped = m_Flipped;
    Net::Call(*this, "SetFlipped", Net::Target::Others, {m_Flipped});
}

// SetFlipped only stores the flag on a copy; this turns the body to match, each frame while the
// soldier is alive.
void PlayerController::LateUpdateRemote() {
    if (Dead()) return;
    if (m_Flipped) Flip();
    else Unflip();
}

// ---- interactables ----

void PlayerController::AddInteractable(Interactable* interactable) {
    if (!interactable) return;
    // An object already listed is ignored, so touching it again neither adds a second entry nor
    // shows the button again.
    for (auto& h : m_AvailableInteractables)
        if (h.Get() == interactable) return;
    m_AvailableInteractables.emplace_back(interactable);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowInteractButton(interactable->InteractMessage());
}

void PlayerController::RemoveInteractable(Interactable* interactable) {
    const std::size_t before = m_AvailableInteractables.size();
    // Handles whose object is gone are cleared out along with the one asked for, so destroyed
    // objects don't keep the list from becoming empty.
    std::erase_if(m_AvailableInteractables, [interactable](const Engine::Handle<Interactable>& h) {
        return !h.Get() || h.Get() == interactable;
    });
    // The button is hidden only when this call removed the last entry. A call that removes nothing
    // leaves the interface alone.
    if (before != m_AvailableInteractables.size() && m_AvailableInteractables.empty())
        if (InGameUIManager* ui = InGameUIManager::Instance()) ui->HideInteractButton();
}

// Compares squared distances, which gives the same order without a square root: an object at
// offset (3, 4) scores 25 and beats one at (0, 6) with 36. Depth is ignored, a tie goes to the
// object listed first, and the result is null when nothing is in reach.
Interactable* PlayerController::NearestInteractable() const {
    Interactable* best = nullptr;
    float bestDistance = 0;
    const Engine::Vector3 p = GetTransform().Position();
    for (const auto& h : m_AvailableInteractables) {
        Interactable* i = h.Get();
        if (!i) continue;
        const Engine::Vector3 q = i->GetTransform().Position();
        const float d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
        if (!best || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

void PlayerController::Interact() {
    if (Interactable* i = NearestInteractable()) i->Interact();
}

// The body is taken out of the simulation while the transform is moved, so the jump isn't treated
// as movement through whatever lies between. SyncTransform is told afterwards, when the soldier is
// already at the destination.
void PlayerController::Teleport(Engine::Vector3 destination) {
    Engine::Rigidbody2D* body = Rigidbody();
    if (body) {
        body->SetIsKinematic(true);
        body->SetSimulated(false);
    }
    GetTransform().SetPosition(destination);
    if (body) {
        body->SetIsKinematic(false);
        body->SetSimulated(true);
    }
    if (Tarvex::SyncTransform* sync = SyncTransform()) sync->Teleport(destination);
}

}  // namespace Tarvex
