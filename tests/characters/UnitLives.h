#pragma once
// What a device saw of the computer-run units of a battle, one entry per
// life (a pooled object taken again is a new life): its kind, whether it
// moved and fired, when it died and when its body left the field.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/PlayerController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "weapons/WeaponBase.h"

namespace Testing {

class UnitLives {
public:
    struct Life {
        std::string kind;
        Engine::Handle<Engine::GameObject> object;
        Engine::Vector3 start{};
        int clip = -1;
        bool moved = false, fired = false;
        float died = -1, removed = -1;
    };

    // A unit's template, or the design a battle made of it: the giant is a
    // bigger zombie, the special soldiers carry another weapon than their
    // template's.
    static std::string KindOf(Tarvex::BaseCharacterController& unit) {
        std::string kind = unit.GetGameObject().Name();
        if (kind == "EnemyZombie" && unit.GetTransform().LocalScale().x > 1.2f) return kind + " (giant)";
        if (auto* ai = dynamic_cast<Tarvex::HumanoidAIController*>(&unit))
            if (const Tarvex::WeaponBase* weapon = unit.CurrentWeapon();
                weapon && ai->m_Equipment != Tarvex::Equipment::None && weapon->EquipmentType() != ai->m_Equipment)
                return kind + " (" + weapon->WeaponName() + ")";
        return kind;
    }

    // One frame's look at every unit at time `now`. A unit fired when its
    // clip went down, it reloads or waits out its fire rate (the host), or
    // it plays a fire animation (any device; a zombie's swing counts).
    void Observe(float now) {
        using namespace Tarvex;
        for (BaseCharacterController* unit : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
            if (dynamic_cast<PlayerController*>(unit)) continue;
            Engine::GameObject* go = &unit->GetGameObject();
            const bool dead = unit->Health() && unit->Health()->Dead();
            Life*& life = m_Current[go];
            if (life && life->died >= 0 && !dead) life = nullptr;
            if (!life) {
                if (dead) continue;
                m_Lives.push_back(std::make_unique<Life>());
                life = m_Lives.back().get();
                life->object = go;
                life->start = unit->GetTransform().Position();
            }
            // A design, once seen, stays the life's kind (the dead drop their weapons).
            if (const std::string kind = KindOf(*unit); !dead && (life->kind.empty() || kind.size() > life->kind.size()))
                life->kind = kind;
            if (dead) {
                if (life->died < 0) life->died = now;
                continue;
            }
            const Engine::Vector3 p = unit->GetTransform().Position();
            if (std::fabs(p.x - life->start.x) > 0.75f || std::fabs(p.y - life->start.y) > 0.75f) life->moved = true;
            if (WeaponBase* weapon = unit->CurrentWeapon()) {
                const int clip = weapon->CurrentAmmoInClip();
                if (life->clip >= 0 && (clip < life->clip || weapon->Reloading() || weapon->FireLocked())) life->fired = true;
                life->clip = clip;
            }
            if (auto* ai = dynamic_cast<HumanoidAIController*>(unit))
                if (HumanoidAnimationController* anim = ai->HumanoidAnimationController())
                    if (const Engine::Anim::Animator* animator = anim->Animator())
                        for (int l = 0; l < animator->LayerCount(); ++l)
                            if (animator->CurrentState(l).rfind("Fire", 0) == 0) life->fired = true;
        }
        for (const auto& life : m_Lives) {
            if (life->died < 0 || life->removed >= 0) continue;
            const Engine::GameObject* go = life->object.Get();
            if (!go || !go->ActiveInHierarchy()) life->removed = now;
        }
    }

    // Dead units whose bodies are still on the field `grace` seconds after
    // `removalTime` has passed since their death.
    int Lingering(float now, float removalTime, float grace) const {
        int n = 0;
        for (const auto& life : m_Lives)
            if (life->died >= 0 && now - life->died > removalTime + grace && life->removed < 0) ++n;
        return n;
    }

    const std::vector<std::unique_ptr<Life>>& Lives() const { return m_Lives; }

private:
    std::vector<std::unique_ptr<Life>> m_Lives;
    std::map<Engine::GameObject*, Life*> m_Current;
};

}  // namespace Testing
