/*
 * Puts short-lived visual effects and floating texts into the battle scene. Pooled effects pass
 * through Spawn, which takes an object from the pool manager and schedules its return, so callers
 * only adjust scale or text afterwards. The static functions need no generator in the scene; the
 * registered instance serves the timed explosion series, which needs a component to run its
 * routine, and the dodge text, which is also sent to other devices. FloatingText is the component
 * that lifts and fades a text while it is out of its pool.
 */
#include "weapons/VFXGenerator.h"

#include <algorithm>
#include <cmath>

#include "app/Battlefield.h"
#include "app/CopyTransform.h"
#include "app/DependencyController.h"
#include "battle/Net.h"
#include "engine/core/Time.h"
#include "engine/gfx/text/WorldText.h"
#include "app/audio/GameSounds.h"
#include "app/audio/AudioManager.h"
#include "battle/InGamePoolManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics2D.h"

namespace Tarvex {

// The registered name must stay equal to the string CreateDodgeText passes to Net::Call.
ENGINE_REGISTER(VFXGenerator, Engine::Component) {
    c.Remote("CreateDodgeTextInternal", &VFXGenerator::CreateDodgeTextInternal, Engine::CallPolicy::Open);
}

ENGINE_REGISTER(FloatingText, Engine::Component) {
    c.Field("m_RiseSpeed", &FloatingText::m_RiseSpeed);
    c.Field("m_Lifetime", &FloatingText::m_Lifetime);
}

Engine::Handle<VFXGenerator> VFXGenerator::m_Instance;

void VFXGenerator::Awake() {
    m_Instance = this;
    // Reported after m_Instance is set, so code that reacts to the loaded state finds the
    // generator.
    DependencyController::SetLoaded("VFXGenerator", DependencyType::Local);
}

void VFXGenerator::OnDestroy() {
    // If a second generator has already taken over m_Instance in its Awake, destroying the older
    // one must not clear it.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

Engine::GameObject* VFXGenerator::Spawn(const std::string& pool, Engine::Vector3 position, Engine::Quaternion rotation,
                                        float lifetime) {
    InGamePoolManager* pools = InGamePoolManager::Instance();
    if (!pools || !pools->FindPoolGroup(pool)) return nullptr;
    Engine::GameObject* object = pools->Get(pool, position, rotation);
    // The return is scheduled straight away, so the caller must not return the object again or
    // keep using it past the lifetime.
    if (object) pools->Return(object, lifetime);
    return object;
}

void VFXGenerator::CreateBloodSplatter(Engine::Vector3 position) {
    Spawn("BloodSplatter", position, Engine::Quaternion::Identity(), 1);
}

void VFXGenerator::CreateExplosion(Engine::Vector3 position) {
    Spawn("Explosion", position, Engine::Quaternion::Identity(), 2);
    Scorch(position, 1);
    AudioManager::PlayDistanceExplosionSound(position);
}

void VFXGenerator::SpawnEffect(const std::string& pool, Engine::Vector3 position, float scale, float lifetime) {
    if (Engine::GameObject* o = Spawn(pool, position, Engine::Quaternion::Identity(), lifetime))
        o->GetTransform().SetLocalScale({scale, scale, scale});
    // This does not depend on the spawn above: the ground is marked even when the pool gave no
    // object.
    if (pool == "Explosion" || pool == "FlameExplosion") Scorch(position, scale);
}

void VFXGenerator::Scorch(Engine::Vector3 position, float scale) {
    // A blast near the ground marks it where it stands; one in the air leaves none.
    static const std::uint32_t ground = Engine::Layers::GetMask({"Ground"});
    // The ray starts 0.2 above the blast so that one lying right on the ground still hits it. It
    // reaches 1.2 times the scale below the position, with the scale taken as at least 0.5: scale
    // 2 reaches 2.4 down, scale 0.25 reaches 0.6.
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast({position.x, position.y + 0.2f}, {0, -1}, 0.2f + 1.2f * std::max(scale, 0.5f), ground);
    if (!hit) return;
    if (Engine::GameObject* o = Spawn("Scorch", {hit.point.x, hit.point.y + 0.02f, 0}, Engine::Quaternion::Identity(), ScorchSeconds))
        o->GetTransform().SetLocalScale({scale, scale, scale});
}

void VFXGenerator::CreateMultipleExplosion(const ExplosionParameter& parameter) {
    InGamePoolManager* pools = InGamePoolManager::Instance();
    if (!pools) return;
    if (VFXGenerator* self = Instance()) {
        self->StartRoutine(self->CoCreateMultipleExplosion(parameter));
        return;
    }
    // Without a generator in the scene the series is drawn at once.
    ExplosionParameter now = parameter;
    now.RepeatTime = 0;
    // All explosions of this fallback land on the same point, without sound or random offset.
    for (int i = 0; i < now.Count; ++i) SpawnEffect("Explosion", now.Position, 2, 2);
}

// The parameter is taken by value because the routine outlives the call that started it, and the
// caller's reference may be gone after the first wait.
Engine::Routine VFXGenerator::CoCreateMultipleExplosion(ExplosionParameter parameter) {
    const std::vector<std::string> sounds = ClipsOfRole("ExplosionSounds");
    Engine::Vector3 point = parameter.Position;
    for (int i = 0; i < parameter.Count; ++i) {
        // Checked on each round, since the pool manager can disappear while the routine waits.
        if (!InGamePoolManager::Instance()) co_return;
        if (!sounds.empty()) {
            const std::string& name = sounds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sounds.size())))];
            if (Engine::Audio::ClipLibrary::Has(name)) AudioManager::PlayDistanceSound(point, Engine::Audio::ClipLibrary::Get(name));
        }
        // Offsets add up from one explosion to the next, and the first is shifted too. With
        // RandomOffset 1, the third explosion can be up to 3 away from the start on each axis.
        point.x += Engine::Random::Range(-parameter.RandomOffset, parameter.RandomOffset);
        point.y += Engine::Random::Range(-parameter.RandomOffset, parameter.RandomOffset);
        point.z = 0;
        SpawnEffect("Explosion", point, 2, 2);
        co_await Engine::WaitForSeconds(parameter.RepeatTime);
    }
}

void VFXGenerator::CreateImpact(Engine::Vector3 position, bool spark) {
    Spawn(spark ? "SparkPuff" : "DustPuff", position, Engine::Quaternion::Identity(), 0.6f);
}

// Unlike Spawn, this schedules no end for the object; the caller has to decide when it goes.
Engine::GameObject* VFXGenerator::CreateFollowing(const std::string& templateName, Engine::Transform& target) {
    Engine::GameObject* o = Engine::Templates::Instantiate(templateName, Engine::Templates::Placement{target.Position(), target.Rotation()});
    if (!o) return nullptr;
    auto* follow = o->AddComponent<Utility::CopyTransform>();
    follow->Target = &target.GetGameObject();
    return o;
}

// Rounds toward the lower whole number, so 12.9 gives "12" and 0.4 gives "0". Infinity and NaN are
// caught first because converting them to an integer is undefined.
std::string VFXGenerator::DamageNumber(float damage) {
    if (!std::isfinite(damage)) return "0";
    return std::to_string(static_cast<long long>(std::floor(damage)));
}

void VFXGenerator::FloatText(const std::string& pool, const std::string* text, Engine::Vector3 position,
                             bool offScreenToo) {
    Engine::Vector2 screen;
    float scale = 1;
    // Visibility is tested on the true position, before the jitter. Only the yes or no matters
    // here; screen and scale are not used further.
    if (!offScreenToo && !Engine::UI::MapWorldToScreen(position, screen, scale)) return;
    // A little jitter, so that numbers of one burst do not stack.
    position.x += Engine::Random::Range(-0.3f, 0.3f);
    position.y += Engine::Random::Range(-0.3f, 0.3f);
    // The 0.7 seconds equal the default m_Lifetime of FloatingText, so the fade ends as the object
    // goes back. A longer m_Lifetime alone would cut the fade short.
    Engine::GameObject* o = Spawn(pool, position, Engine::Quaternion::Identity(), 0.7f);
    // A null text keeps whatever the pooled object already shows, as the dodge text does.
    if (!o || !text) return;
    if (auto* t = o->GetComponent<Engine::UI::WorldText>()) t->SetText(*text);
}

void VFXGenerator::CreateDamageText(float damage, Engine::Vector3 position) {
    const std::string text = DamageNumber(damage);
    FloatText("DamageText", &text, position, false);
}

void VFXGenerator::CreateCriticalDamageText(float damage, Engine::Vector3 position) {
    const std::string text = "<size=20>[CRIT]</size>\n" + DamageNumber(damage);
    FloatText("CriticalDamageText", &text, position, false);
}

void VFXGenerator::CreateDodgeText(Engine::Vector3 position) {
    CreateDodgeTextInternal(position);
    // Sent to the others only, because the direct call above has already shown the text here.
    Net::Call(*this, "CreateDodgeTextInternal", Net::Target::Others, {position});
}

void VFXGenerator::CreateDodgeTextInternal(Engine::Vector3 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return;
    // Sender 0 is treated as a local call and skips the position check; a remote call must pass it
    // or nothing is shown.
    if (Net::RemoteSender() != 0 && !Battlefield::Accept(position, "CreateDodgeTextInternal")) return;
    FloatText("DodgeText", nullptr, position, false);
}

void VFXGenerator::CreateCashText(int amount, Engine::Vector3 position) {
    const std::string text = std::to_string(amount);
    FloatText("CashText", &text, position, true);
}

// Pooled objects are reused, so age and opacity left from the previous showing have to be reset
// here, or the text would start out faded.
void FloatingText::OnEnable() {
    m_Age = 0;
    if (auto* t = GetGameObject().GetComponent<Engine::UI::WorldText>()) {
        Engine::Color c = t->GetColor();
        c.a = 1;
        t->SetColor(c);
    }
}

void FloatingText::Update() {
    const float dt = Engine::Time::DeltaTime();
    m_Age += dt;
    GetTransform().Translate({0, m_RiseSpeed * dt, 0});
    if (auto* t = GetGameObject().GetComponent<Engine::UI::WorldText>()) {
        Engine::Color c = t->GetColor();
        // Opaque for the first half of the lifetime, then a linear fade. With 0.7 the alpha is 1
        // up to age 0.35, 0.5 at 0.525 and 0 from 0.7 on. m_Lifetime is a divisor and must be
        // above zero.
        c.a = std::clamp(1.0f - (m_Age - m_Lifetime * 0.5f) / (m_Lifetime * 0.5f), 0.0f, 1.0f);
        t->SetColor(c);
    }
}

float VFXGenerator::TracerThickness(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol:
        case WeaponType::Revolver:
        case WeaponType::MachinePistol:
        case WeaponType::SMG: return 0.05f;
        case WeaponType::Shotgun: return 0.04f;
        case WeaponType::SniperRifle:
        case WeaponType::DMR: return 0.1f;
        case WeaponType::HeavyWeapon:
        case WeaponType::LMG: return 0.085f;
        // Types not listed, including ones added later, get this middle width.
        default: return 0.07f;
    }
}

std::vector<std::string> VFXGenerator::ClipsOfRole(const std::string& role) { return Audio::ClipNamesOfRole(role); }

}  // namespace Tarvex
