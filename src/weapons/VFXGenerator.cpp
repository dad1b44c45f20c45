#include "weapons/VFXGenerator.h"

#include "app/CopyTransform.h"
#include "app/audio/GameSounds.h"
#include "battle/InGamePoolManager.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

namespace Tarvex {

ENGINE_REGISTER(VFXGenerator, Engine::Component) {}

Engine::Handle<VFXGenerator> VFXGenerator::m_Instance;

void VFXGenerator::Awake() { m_Instance = this; }

void VFXGenerator::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

Engine::GameObject* VFXGenerator::Spawn(const std::string& pool, Engine::Vector3 position, Engine::Quaternion rotation,
                                        float lifetime) {
    InGamePoolManager* pools = InGamePoolManager::Instance();
    if (!pools || !pools->FindPoolGroup(pool)) return nullptr;
    Engine::GameObject* object = pools->Get(pool, position, rotation);
    if (object) pools->Return(object, lifetime);
    return object;
}

void VFXGenerator::CreateBloodSplatter(Engine::Vector3 position) {
    Spawn("BloodSplatter", position, Engine::Quaternion::Identity(), 1);
}

void VFXGenerator::CreateExplosion(Engine::Vector3 position, float scale, const std::string& pool, float lifetime) {
    if (Engine::GameObject* o = Spawn(pool, position, Engine::Quaternion::Identity(), lifetime))
        o->GetTransform().SetLocalScale({scale, scale, scale});
}

void VFXGenerator::CreateMultipleExplosion(Engine::Vector3 position, const ExplosionParameter& parameter) {
    if (VFXGenerator* self = Instance()) {
        self->StartRoutine(self->CoMultipleExplosion(position, parameter));
        return;
    }
    CreateExplosion(position, parameter.Scale);
}

Engine::Routine VFXGenerator::CoMultipleExplosion(Engine::Vector3 position, ExplosionParameter parameter) {
    for (int i = 0; i < parameter.Count; ++i) {
        Engine::Vector3 p = position;
        if (i > 0) {
            p.x += Engine::Random::Range(-parameter.Spread, parameter.Spread);
            p.y += Engine::Random::Range(-parameter.Spread * 0.5f, parameter.Spread * 0.5f);
        }
        CreateExplosion(p, parameter.Scale);
        if (i + 1 < parameter.Count) co_await Engine::WaitForSeconds(parameter.Interval);
    }
}

void VFXGenerator::CreateImpact(Engine::Vector3 position, bool spark) {
    Spawn(spark ? "SparkPuff" : "DustPuff", position, Engine::Quaternion::Identity(), 0.6f);
}

Engine::GameObject* VFXGenerator::CreateFollowing(const std::string& templateName, Engine::Transform& target) {
    Engine::GameObject* o = Engine::Templates::Instantiate(templateName, Engine::Templates::Placement{target.Position(), target.Rotation()});
    if (!o) return nullptr;
    auto* follow = o->AddComponent<Utility::CopyTransform>();
    follow->Target = &target.GetGameObject();
    return o;
}

float VFXGenerator::TracerThickness(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol:
        case WeaponType::Revolver:
        case WeaponType::MachinePistol:
        case WeaponType::SMG: return 0.035f;
        case WeaponType::Shotgun: return 0.03f;
        case WeaponType::SniperRifle:
        case WeaponType::DMR: return 0.07f;
        case WeaponType::HeavyWeapon:
        case WeaponType::LMG: return 0.06f;
        default: return 0.05f;
    }
}

std::vector<std::string> VFXGenerator::ClipsOfRole(const std::string& role) { return Audio::ClipNamesOfRole(role); }

}  // namespace Tarvex
