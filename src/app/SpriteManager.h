#pragma once
#include <string>

#include "app/AbilityType.h"
#include "app/Equipment.h"
#include "app/PerkType.h"
#include "engine/core/Component.h"

namespace Engine::Gfx {
struct Sprite;
}

namespace Tarvex {

// The persistent registry of the icons code picks by value: perk and ability
// icons for menus and the HUD, thrown grenade sprites, connection quality and
// stealth status. Each field holds the name of a sprite in the sprite
// registry (scene data may point it elsewhere); values it does not know are
// refused with an exception.
class SpriteManager : public Engine::Component {
    ENGINE_COMPONENT(SpriteManager)
public:
    using SpritePtr = const Engine::Gfx::Sprite*;

    void Awake() override;
    void OnDestroy() override;
    static SpriteManager* Instance() { return m_Instance; }

    SpritePtr GetPerkIcon(PerkType perk) const;
    SpritePtr GetInGamePerkIcon(PerkType perk) const;
    SpritePtr GetAbilityIcon(AbilityType ability) const;
    SpritePtr GetInGameAbilityIcon(AbilityType ability) const;
    // No sprite (null) for the inferno and reactive-armour explosions.
    SpritePtr GetGrenadeSprite(Equipment grenade) const;
    // <= 50 ms good, <= 100 normal, <= 150 bad, else very bad; null without an instance.
    static SpritePtr GetPingIcon(int ping);

    SpritePtr PingGoodIcon() const { return Resolve(m_PingGoodIcon); }
    SpritePtr PingNormalIcon() const { return Resolve(m_PingNormalIcon); }
    SpritePtr PingBadIcon() const { return Resolve(m_PingBadIcon); }
    SpritePtr PingVeryBadIcon() const { return Resolve(m_PingVeryBadIcon); }
    SpritePtr StealthStatusIconLook() const { return Resolve(m_StealthStatusIconLook); }
    SpritePtr StealthStatusIconFound() const { return Resolve(m_StealthStatusIconFound); }

    // The sprite behind a field's name; null when nothing of that name exists.
    static SpritePtr Resolve(const std::string& spriteName);

    std::string m_PingGoodIcon, m_PingNormalIcon, m_PingBadIcon, m_PingVeryBadIcon;
#define TARVEX_SPRITE_MANAGER_PERK_FIELDS_(name, value) std::string m_##name##PerkIcon, m_##name##PerkInGameIcon;
    TARVEX_PERK_TYPE_VALUES(TARVEX_SPRITE_MANAGER_PERK_FIELDS_)
#undef TARVEX_SPRITE_MANAGER_PERK_FIELDS_
#define TARVEX_SPRITE_MANAGER_ABILITY_FIELDS_(name, value) \
    std::string m_##name##AbilityIcon, m_##name##AbilityInGameIcon;
    TARVEX_ABILITY_TYPE_VALUES(TARVEX_SPRITE_MANAGER_ABILITY_FIELDS_)
#undef TARVEX_SPRITE_MANAGER_ABILITY_FIELDS_
    std::string m_GrenadeFrag, m_GrenadeHE, m_GrenadeFlashbang, m_GrenadeMolotovCocktail, m_GrenadeIncendiary;
    std::string m_StealthStatusIconLook, m_StealthStatusIconFound;

    SpriteManager();

private:
    static SpriteManager* m_Instance;
};

} // namespace Tarvex
