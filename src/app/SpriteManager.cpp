/*
 * Maps perk, ability, grenade and ping values to sprites by way of names kept in string fields.
 * The constructor fills in default names, registration exposes the fields under text keys, and
 * Awake generates the art before it reports the component as loaded. A getter picks the field for
 * its value and hands the name to Resolve, which asks the sprite registry at each call, so a
 * changed name shows at the next lookup. The perk and ability code is stamped out from the enum
 * value lists, which keeps fields, defaults and cases in step.
 */
#include "app/SpriteManager.h"

#include "app/PersistentManager.h"
#include "app/DependencyController.h"
#include "app/InvalidEnum.h"
#include "app/art/GameArt.h"
#include "app/art/IconArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Sprites.h"

namespace Tarvex {

using Art::IconArt;

// Awake and OnDestroy pass it by reference to the persistence helpers. It starts as null, so
// static lookups such as GetPingIcon have to check it.
SpriteManager* SpriteManager::m_Instance = nullptr;

ENGINE_REGISTER(SpriteManager, Engine::Component) {
    c.Field("m_PingGoodIcon", &SpriteManager::m_PingGoodIcon);
    c.Field("m_PingNormalIcon", &SpriteManager::m_PingNormalIcon);
    c.Field("m_PingBadIcon", &SpriteManager::m_PingBadIcon);
    c.Field("m_PingVeryBadIcon", &SpriteManager::m_PingVeryBadIcon);
// A list entry named Foo yields the keys m_FooPerkIcon and m_FooPerkInGameIcon. A key is built
// from the same name as its member, so renaming an enum value also renames the key that stored
// data would use.
#define TARVEX_FIELD_(name, value)                                                \
    c.Field("m_" #name "PerkIcon", &SpriteManager::m_##name##PerkIcon);           \
    c.Field("m_" #name "PerkInGameIcon", &SpriteManager::m_##name##PerkInGameIcon);
    TARVEX_PERK_TYPE_VALUES(TARVEX_FIELD_)
#undef TARVEX_FIELD_
#define TARVEX_FIELD_(name, value)                                                  \
    c.Field("m_" #name "AbilityIcon", &SpriteManager::m_##name##AbilityIcon);       \
    c.Field("m_" #name "AbilityInGameIcon", &SpriteManager::m_##name##AbilityInGameIcon);
    TARVEX_ABILITY_TYPE_VALUES(TARVEX_FIELD_)
#undef TARVEX_FIELD_
    c.Field("m_GrenadeFrag", &SpriteManager::m_GrenadeFrag);
    c.Field("m_GrenadeHE", &SpriteManager::m_GrenadeHE);
    c.Field("m_GrenadeFlashbang", &SpriteManager::m_GrenadeFlashbang);
    c.Field("m_GrenadeMolotovCocktail", &SpriteManager::m_GrenadeMolotovCocktail);
    c.Field("m_GrenadeIncendiary", &SpriteManager::m_GrenadeIncendiary);
    c.Field("m_StealthStatusIconLook", &SpriteManager::m_StealthStatusIconLook);
    c.Field("m_StealthStatusIconFound", &SpriteManager::m_StealthStatusIconFound);
}

// Every field starts at the game's own icon art.
SpriteManager::SpriteManager()
    : m_PingGoodIcon(IconArt::PingGood), m_PingNormalIcon(IconArt::PingNormal), m_PingBadIcon(IconArt::PingBad),
      m_PingVeryBadIcon(IconArt::PingVeryBad),
      m_GrenadeFrag(IconArt::GrenadeSprite(Equipment::Grenade_Frag)),
      m_GrenadeHE(IconArt::GrenadeSprite(Equipment::Grenade_HE)),
      m_GrenadeFlashbang(IconArt::GrenadeSprite(Equipment::Grenade_Flashbang)),
      m_GrenadeMolotovCocktail(IconArt::GrenadeSprite(Equipment::Grenade_MolotovCocktail)),
      m_GrenadeIncendiary(IconArt::GrenadeSprite(Equipment::Grenade_Incendiary)),
      m_StealthStatusIconLook(IconArt::StealthLook), m_StealthStatusIconFound(IconArt::StealthFound) {
// The perk and ability defaults are set in the body because the list macro expands to whole
// statements, which an initializer list cannot hold.
#define TARVEX_INIT_(name, value)                                        \
    m_##name##PerkIcon = IconArt::PerkIcon(PerkType::name);              \
    m_##name##PerkInGameIcon = IconArt::PerkInGameIcon(PerkType::name);
    TARVEX_PERK_TYPE_VALUES(TARVEX_INIT_)
#undef TARVEX_INIT_
#define TARVEX_INIT_(name, value)                                                \
    m_##name##AbilityIcon = IconArt::AbilityIcon(AbilityType::name);             \
    m_##name##AbilityInGameIcon = IconArt::AbilityInGameIcon(AbilityType::name);
    TARVEX_ABILITY_TYPE_VALUES(TARVEX_INIT_)
#undef TARVEX_INIT_
}

void SpriteManager::Awake() {
    // A component that did not become the instance stops here: it neither generates art nor
    // reports itself as loaded.
    if (!BecomePersistentInstance(m_Instance, *this)) return;
    Art::GameArt::EnsureGenerated();
    // Comes last, so that code waiting for this dependency finds the art already generated.
    DependencyController::SetLoaded("SpriteManager", DependencyType::Global);
}

void SpriteManager::OnDestroy() { ForgetPersistentInstance(m_Instance, *this); }

// An empty name stands for no icon and gives null without a registry lookup.
SpriteManager::SpritePtr SpriteManager::Resolve(const std::string& spriteName) {
    return spriteName.empty() ? nullptr : Engine::Gfx::Sprites::Get(spriteName);
}

SpriteManager::SpritePtr SpriteManager::GetPerkIcon(PerkType perk) const {
    // There is no default label: a value outside the list, such as an integer cast to PerkType,
    // leaves the switch and reaches the throw.
    switch (perk) {
#define TARVEX_CASE_(name, value) \
    case PerkType::name: return Resolve(m_##name##PerkIcon);
        TARVEX_PERK_TYPE_VALUES(TARVEX_CASE_)
#undef TARVEX_CASE_
    }
    throw InvalidEnum("Perk Type", perk);
}

// Reads the in-game field of the pair, so one perk can have different sprites in the two places.
SpriteManager::SpritePtr SpriteManager::GetInGamePerkIcon(PerkType perk) const {
    switch (perk) {
#define TARVEX_CASE_(name, value) \
    case PerkType::name: return Resolve(m_##name##PerkInGameIcon);
        TARVEX_PERK_TYPE_VALUES(TARVEX_CASE_)
#undef TARVEX_CASE_
    }
    throw InvalidEnum("Perk Type", perk);
}

SpriteManager::SpritePtr SpriteManager::GetAbilityIcon(AbilityType ability) const {
    switch (ability) {
#define TARVEX_CASE_(name, value) \
    case AbilityType::name: return Resolve(m_##name##AbilityIcon);
        TARVEX_ABILITY_TYPE_VALUES(TARVEX_CASE_)
#undef TARVEX_CASE_
    }
    throw InvalidEnum("Ability Type", ability);
}

SpriteManager::SpritePtr SpriteManager::GetInGameAbilityIcon(AbilityType ability) const {
    switch (ability) {
#define TARVEX_CASE_(name, value) \
    case AbilityType::name: return Resolve(m_##name##AbilityInGameIcon);
        TARVEX_ABILITY_TYPE_VALUES(TARVEX_CASE_)
#undef TARVEX_CASE_
    }
    throw InvalidEnum("Ability Type", ability);
}

// Written out by hand, since just five grenades have a field. Callers must tell two outcomes
// apart: null is a valid answer for the two explosions, while other equipment throws.
SpriteManager::SpritePtr SpriteManager::GetGrenadeSprite(Equipment grenade) const {
    switch (grenade) {
    case Equipment::Grenade_Frag: return Resolve(m_GrenadeFrag);
    case Equipment::Grenade_HE: return Resolve(m_GrenadeHE);
    case Equipment::Grenade_Flashbang: return Resolve(m_GrenadeFlashbang);
    case Equipment::Grenade_MolotovCocktail: return Resolve(m_GrenadeMolotovCocktail);
    case Equipment::Grenade_Incendiary: return Resolve(m_GrenadeIncendiary);
    case Equipment::Grenade_InfernoExplosion:
    case Equipment::Grenade_ReactiveArmor: return nullptr;
    default: throw InvalidEnum("Grenade Type", grenade);
    }
}

// The limits are inclusive and tested upwards: 50 is good, 51 normal, 150 bad and 151 very bad. A
// negative ping passes the first test and counts as good.
SpriteManager::SpritePtr SpriteManager::GetPingIcon(int ping) {
    const SpriteManager* m = m_Instance;
    if (!m) return nullptr;
    if (ping <= 50) return m->PingGoodIcon();
    if (ping <= 100) return m->PingNormalIcon();
    if (ping <= 150) return m->PingBadIcon();
    return m->PingVeryBadIcon();
}

} // namespace Tarvex
